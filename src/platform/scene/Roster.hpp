#pragma once
// The world's components of one kind, for the few kinds looked up every frame
// (the cameras): a walk over every object with a dynamic_cast at each was most of
// a headless frame's time. A member joins when it is attached and leaves when it
// dies; the list keeps the order a walk of the world gives, objects by creation
// and an object's components by attachment, so "the first one" means the same.
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>
#include <vector>

namespace zorbel {

template <class T>
class Roster {
public:
    /// The members on objects active in the hierarchy, as World::FindObjectsOfType<T> finds them.
    static std::vector<T*> Active(const World& world) {
        std::vector<T*> out;
        if (const Roster* roster = world.services().Find<Roster>())
            for (T* member : roster->members_)
                if (!member->destroyed() && member->gameObject().activeInHierarchy()) out.push_back(member);
        return out;
    }

    /// Lives in a member: joins the member's world's roster, and leaves it when the member dies.
    class Entry {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() {
            if (roster_) std::erase(roster_->members_, member_);
        }
        void Join(T& member) {
            if (roster_) return;
            roster_ = &member.world().services().template Own<Roster>();
            member_ = &member;
            const ObjectId id = member.gameObject().id();
            auto& list = roster_->members_;
            list.insert(std::upper_bound(list.begin(), list.end(), id,
                                         [](ObjectId at, const T* m) { return at < m->gameObject().id(); }),
                        &member);
        }

    private:
        Roster* roster_ = nullptr;
        T* member_ = nullptr;
    };

private:
    std::vector<T*> members_;
};

}  // namespace zorbel
