#pragma once

#include <deque>
#include <string>

namespace bm {

/// The last things that the monkey did.
class Journal {
public:
    Journal(std::string title, std::size_t length) : title_(std::move(title)), length_(length) {}

    void Note(double seconds, std::string_view action);
    /// To standard error.
    void Print() const;

private:
    std::string title_;
    std::size_t length_;
    std::deque<std::string> lines_;
};

}  // namespace bm
