#include "platform/navigation/crowd.h"

#include <bit>

namespace Quorvath {
namespace {

/// Also the farthest that an agent looks.
constexpr float CellSize = 2.5f;

}  // namespace

void Crowd::Run(Pass /*pass*/)
{
    if (Time::Delta() <= 0)
        return;
    FillGrid();
    for (const Member& member : members_)
        Guarded(member.walker->agent, [&] { member.walker->Advance(Around(member)); });
}

void Crowd::FillGrid()
{
    members_.clear();
    for (Walker& walker : walkers_) {
        if (!walker.CatchUp())
            continue;
        const Vec3 position = walker.Position();
        const bool isWalking = walker.IsWalking();
        const Vec3 heading = isWalking ? Normalized(walker.Velocity()) : Vec3();
        members_.push_back({.walker = &walker,
                            .position = position,
                            .destination = walker.Destination(),
                            .heading = heading,
                            .right = glm::cross(WorldUp, heading),
                            .radius = walker.agent.radius,
                            .serial = walker.agent.Serial(),
                            .isWalking = isWalking,
                            .cell = glm::ivec2(glm::floor(Vec2(position.x, position.z) / CellSize))});
    }
    buckets_.assign(std::bit_ceil(4 * members_.size()), nullptr);
    for (Member& member : members_)
        member.nextInBucket = std::exchange(buckets_[BucketOf(member.cell)], &member);
}

std::size_t Crowd::BucketOf(glm::ivec2 cell) const
{
    const glm::uvec2 bits(cell);
    return (bits.x * 73856093U ^ bits.y * 19349663U) & (buckets_.size() - 1);
}

Crowding Crowd::Around(const Member& member) const
{
    Crowding crowding;
    for (int z = -1; z <= 1; ++z) {
        for (int x = -1; x <= 1; ++x) {
            const glm::ivec2 cell = member.cell + glm::ivec2(x, z);
            for (const Member* other = buckets_[BucketOf(cell)]; other; other = other->nextInBucket) {
                if (other->cell == cell && other != &member)
                    Mind(member, *other, crowding);
            }
        }
    }
    if (Length(crowding.swerve) > 1)
        crowding.swerve = Normalized(crowding.swerve);
    return crowding;
}

void Crowd::Mind(const Member& member, const Member& other, Crowding& crowding)
{
    constexpr float Storey = 1.5f;
    constexpr float Slack = 0.02f;
    constexpr float Berth = 1.3f;

    const Vec3 toOther = Flat(other.position - member.position);
    const float distance = Length(toOther);
    if (distance > CellSize || std::abs(other.position.y - member.position.y) > Storey)
        return;

    // Whoever walks gives way to whoever stands. Of two on the same spot, the older steps to the right.
    const float room = member.radius + other.radius;
    if (distance < room - Slack && (member.isWalking || !other.isWalking)) {
        const bool isOlder = member.serial < other.serial;
        const Vec3 away = distance > Slack ? -toOther / distance : isOlder ? WorldRight : -WorldRight;
        crowding.push += away * (room - distance);
    }
    if (!member.isWalking)
        return;
    if (!other.isWalking && distance < room * Berth)
        crowding.isGoalTaken |= Distance(other.position, member.destination) < room * Berth;

    const float aside = glm::dot(toOther, member.right);
    if (glm::dot(toOther, member.heading) > 0 && std::abs(aside) < room * Berth)
        crowding.swerve += (aside > Slack ? -member.right : member.right) * InverseLerp(CellSize, room, distance);
}

}  // namespace Quorvath
