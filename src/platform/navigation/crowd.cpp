#include "platform/navigation/crowd.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace Quorvath {
namespace {

/// Also the farthest that an agent looks.
constexpr float CellSize = 2.5f;
/// Nor does it look at those above or below it.
constexpr float Storey = 1.5f;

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
    // Sorted by counting, so that each bucket lies in one piece.
    bucketStarts_.assign(std::bit_ceil(4 * members_.size()) + 1, 0);
    for (const Member& member : members_)
        ++bucketStarts_[BucketOf(member.cell) + 1];
    std::partial_sum(bucketStarts_.begin(), bucketStarts_.end(), bucketStarts_.begin());
    bucketed_.resize(members_.size());
    near_.resize(members_.size());
    for (std::size_t index = members_.size(); index-- > 0;) {
        const Member& member = members_[index];
        bucketed_[bucketStarts_[BucketOf(member.cell)]++] = {member.position, member.cell,
                                                             static_cast<std::uint32_t>(index)};
    }
    // Each start has moved on to the next bucket's.
    std::shift_right(bucketStarts_.begin(), bucketStarts_.end(), 1);
    bucketStarts_.front() = 0;
}

std::size_t Crowd::BucketOf(glm::ivec2 cell) const
{
    const glm::uvec2 bits(cell);
    return (bits.x * 73856093U ^ bits.y * 19349663U) & (bucketStarts_.size() - 2);
}

std::span<const Crowd::Placed> Crowd::Bucket(std::size_t bucket) const
{
    return std::span(bucketed_).subspan(bucketStarts_[bucket], bucketStarts_[bucket + 1] - bucketStarts_[bucket]);
}

Crowding Crowd::Around(const Member& member)
{
    const auto self = static_cast<std::uint32_t>(&member - members_.data());
    // Most of those in the cells around are farther along one axis than an agent looks. They are sifted out without a
    // branch, which would go the wrong way too often.
    std::size_t nearCount = 0;
    for (int z = -1; z <= 1; ++z) {
        for (int x = -1; x <= 1; ++x) {
            const glm::ivec2 cell = member.cell + glm::ivec2(x, z);
            for (const Placed& other : Bucket(BucketOf(cell))) {
                const Vec3 gap = other.position - member.position;
                near_[nearCount] = other.member;
                nearCount += std::size_t{other.cell == cell} & std::size_t{other.member != self} &
                             std::size_t{std::abs(gap.x) <= CellSize} & std::size_t{std::abs(gap.z) <= CellSize} &
                             std::size_t{std::abs(gap.y) <= Storey};
            }
        }
    }
    Crowding crowding;
    for (const std::uint32_t other : std::span(near_).first(nearCount))
        Mind(member, members_[other], crowding);
    if (Length(crowding.swerve) > 1)
        crowding.swerve = Normalized(crowding.swerve);
    return crowding;
}

void Crowd::Mind(const Member& member, const Member& other, Crowding& crowding)
{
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
