#pragma once

#include <cstring>
#include <typeindex>
#include <typeinfo>

namespace NxaEvents {

// Who a handler is: the receiver object and the member (or free function) it calls. A handler
// made afresh from the same pair compares equal, so it can remove an earlier registration.
class HandlerIdentity {
public:
    HandlerIdentity() = default;

    template <class Member>
    static HandlerIdentity Of(const void* receiver, Member member) {
        static_assert(sizeof(Member) <= kMemberBytes, "member pointer too large");
        HandlerIdentity id;
        id.receiver_ = receiver;
        id.memberType_ = typeid(Member);
        std::memcpy(id.member_, &member, sizeof(Member));
        id.equal_ = [](const unsigned char* a, const unsigned char* b) {
            Member ma;
            Member mb;
            std::memcpy(&ma, a, sizeof(Member));
            std::memcpy(&mb, b, sizeof(Member));
            return ma == mb;
        };
        return id;
    }

    bool operator==(const HandlerIdentity& other) const {
        return receiver_ == other.receiver_ && memberType_ == other.memberType_ &&
               (equal_ == nullptr || equal_(member_, other.member_));
    }

    const void* Receiver() const { return receiver_; }

private:
    static constexpr size_t kMemberBytes = 2 * sizeof(void*);

    const void* receiver_ = nullptr;
    std::type_index memberType_ = typeid(void);
    alignas(void*) unsigned char member_[kMemberBytes]{};
    bool (*equal_)(const unsigned char*, const unsigned char*) = nullptr;
};

}  // namespace NxaEvents
