#pragma once

#include <string>
#include <string_view>

#include "engine/ref.h"

/// The game's outside pages, whose addresses are settings of the build, and the shared screenshot.
namespace bm::LinkEvent {

/// Only an http, https or market address is ever handed to the system.
bool CanOpen(std::string_view address);
/// Does nothing for any other.
void Open(std::string_view address);

void GoTodApps();
void GoToSns();
void GoToPrivacyPolicy();
/// The store page of the maker's other app.
void PushedRecommend();

/// Writes screenshot.png to the data folder and, on a phone, offers it for sharing. It takes a few frames,
/// during which another call is ignored.
void DoTweet(Owner owner);
std::string GetTweetStr();

}  // namespace bm::LinkEvent
