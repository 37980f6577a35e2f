#pragma once

#include <array>
#include <optional>

#include "business/hotel/hotel_customer.h"
#include "business/hotel/room_area.h"
#include "core/data/data.h"
#include "engine/scene/component.h"
#include "presentation/common/expansion.h"

namespace bm {

class Animation;
class HotelRoom;
class Worker;

/// The hotel. A guest who is let in at the door takes a room, strolls about the farm for the length of a
/// stay, and comes back to leave a bill, which holds the room until it is collected.
class HotelManager final : public Component {
public:
    static constexpr int STAY_TIME = 300;
    /// The numbers on the doors.
    static constexpr KindArray<FarmType, std::array<int, Data::ROOM_MAX>> tHOTEL_ROOM_ID{
        {std::array{101, 102, 201, 202}, std::array{101, 102, 103, 104}}};

    HotelData* hotel_data = nullptr;
    Ref<Object> hotel_exterior;
    Ref<Object> hotel_inner;  ///< Empty while the interior is closed.

    void Init();
    void Update(float frame_time) override;

    // The interior

    void Open();
    void Close();

    // Stays

    /// A guest who has checked in comes out onto the farm, and the stay begins to run.
    void BeginLodging(CustomerType type, int room_id);
    /// The guest has walked back in, and leaves the bill.
    void CustomerReturnRoom(CustomerType type, int room_id);

    // The hotel's worker, who serves as many rooms as it has stars

    void AssignWorker(WorkerType type);
    void FreeWorker();
    void LevelUpWorker() { StartAutoCollect(); }
    /// The figure inside has reached the room, and takes its bag if that is still there.
    void CollectCoinBag(int room_id);

private:
    struct HotelWorker {
        bool regist = false;
        WorkerType type{};
        Ref<Worker> obj;            ///< Its figure, while the interior is open.
        Ref<HotelRoom> hotel_room;  ///< The collection that is being shown outside.

        int Level() const;
    };

    void SetHotel(int level, bool immediate);
    void ShowRating(Object& plate) const;

    void Visit(float frame_time);
    std::optional<int> VacantRoom() const;
    CustomerType DecideCustomer() const;
    void ResumeStays();
    void CreateLodgingProgress(Ticks time, CustomerType type, int room_id);
    void EndLodging(CustomerType type, int room_id);

    void ShowBill(int room_id);
    void FixBill(int room_id);
    void StartAutoCollect();
    void CheckCoinBag();
    bool HasUnpaidRoom() const;
    void CheckPaymentAndCreateBalloon();
    void CreateBagBalloon();
    void DeleteBagBalloon();

    void InitExpansion();
    void ShowNextRoom();
    void LockIconUp();
    void TakeRoomIntoUse();

    HotelCustomer hotel_customer;
    std::array<Ref<Progress>, Data::ROOM_MAX> lodgin_progress;  ///< Never shown; they only time the stays.
    std::array<RoomArea, Data::ROOM_MAX> room_area;             ///< Valid while the interior is open.
    Ref<Animation> bag_balloon;
    HotelWorker worker;
    Expansion expansion;
};

}  // namespace bm
