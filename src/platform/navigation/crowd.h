#pragma once

#include "platform/navigation/walker.h"

namespace Quorvath {

/// The service that moves the agents. Each looks only at those in the cells around it, so the cost grows with their
/// number and no faster.
class Crowd : public Service {
public:
    Crowd() : Service({Pass::Navigation}) {}

    void Add(Walker& walker) { walkers_.Append(walker); }
    void Remove(Walker& walker) { walkers_.Remove(walker); }

    void Run(Pass pass) override;

private:
    /// An agent as it stood when the frame's moves began, with all that the others look at, so that the look goes no
    /// further than the list.
    struct Member {
        Walker* walker;
        Vec3 position;
        Vec3 destination;
        /// Zero while it stands.
        Vec3 heading;
        Vec3 right;
        float radius;
        std::uint32_t serial;
        bool isWalking;
        glm::ivec2 cell;
    };

    /// A member in its bucket, with what tells whether it is near.
    struct Placed {
        Vec3 position;
        glm::ivec2 cell;
        std::uint32_t member;
    };

    void FillGrid();
    std::size_t BucketOf(glm::ivec2 cell) const;
    std::span<const Placed> Bucket(std::size_t bucket) const;
    Crowding Around(const Member& member);
    static void Mind(const Member& member, const Member& other, Crowding& crowding);

    Chain<Walker, &Walker::link> walkers_;
    std::vector<Member> members_;
    /// Where each bucket's members begin in `bucketed_`, and where the last one ends.
    std::vector<std::uint32_t> bucketStarts_;
    /// The members bucket by bucket, and in each the latest first.
    std::vector<Placed> bucketed_;
    /// Those near the member whose turn it is.
    std::vector<std::uint32_t> near_;
};

}  // namespace Quorvath
