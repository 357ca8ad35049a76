#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Yoln {

/// The first of the shared records whose `member` equals `value`, or null.
template <class T, class Member, class Value>
std::shared_ptr<T> FindBy(const std::vector<std::shared_ptr<T>>& records, Member member, const Value& value) {
    const auto found = std::ranges::find(records, value, member);
    return found == records.end() ? nullptr : *found;
}

/// Puts `record` in the place of the one whose `member` equals `value`, or at the end. Answers the one replaced.
template <class T, class Member, class Value>
std::shared_ptr<T> ReplaceBy(std::vector<std::shared_ptr<T>>& records, Member member, const Value& value,
                             const std::shared_ptr<T>& record) {
    const auto found = std::ranges::find(records, value, member);
    if (found != records.end()) return std::exchange(*found, record);
    records.push_back(record);
    return nullptr;
}

}  // namespace Yoln
