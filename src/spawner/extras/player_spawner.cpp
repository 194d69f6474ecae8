/*
 * Turns a respawn request into a new player after a delay. Respawn picks and checks a spawn point,
 * moves the initial camera above it and starts a routine, which waits, checks the point again and
 * replaces the old player. The chosen index reaches the routine through _currSpawnPoint, so a
 * later request can change it during the wait.
 */
#include "spawner/extras/player_spawner.h"

#include "platform/core/random.h"
#include "platform/reflect/reflect.h"
#include "spawner/extras/scene_singleton.h"

namespace Quorvath {

REFLECT(PlayerSpawner,
        FIELDS(_playerPrefab, _spawnPoints, _spawnDelay, _initialCamera, _randomizeSpawnPoint, _spawnPointIndex,
               _playerInstance, _currSpawnPoint),
        PROPERTY(spawnPointIndex, spawnPointIndex, SetSpawnPointIndex), OPERATIONS(Respawn));
REFLECT(PlayerSpawn, OPERATIONS(OnPlayerDeath));

namespace {

constexpr std::string_view MissingSpawnPoint = "Attempting to spawn to non-existent spawn point.";

bool Exists(const std::vector<Ref<Object>>& spawnPoints, int index)
{
    return index >= 0 && index < static_cast<int>(spawnPoints.size());
}

}  // namespace

void PlayerSpawner::OnCreate()
{
    ClaimSingleton(Instance, *this);
}

void PlayerSpawner::OnStart()
{
    // Without an initial camera no player is made here; the first one then waits for a call to
    // Respawn.
    if (_initialCamera && !_spawnPoints.empty())
        Respawn();
}

void PlayerSpawner::Respawn()
{
    const int count = static_cast<int>(_spawnPoints.size());
    // A random pick from an empty list gives 0 without asking for a number; Exists then rejects
    // it, since 0 is not below a size of 0.
    const int index = !_randomizeSpawnPoint ? _spawnPointIndex : count == 0 ? 0 : Random().Range(0, count);
    _currSpawnPoint = index;
    if (!Exists(_spawnPoints, index)) {
        Log::Error("{}", MissingSpawnPoint);
        return;
    }
    if (_initialCamera)
        _initialCamera->Owner().SetPosition(_spawnPoints[index]->Position() + WorldUp * CameraLift);
    Start("SpawnPlayer", SpawnPlayer());
}

Routine PlayerSpawner::SpawnPlayer()
{
    co_await Seconds(_spawnDelay);
    if (_spawnPoints.empty())
        co_return;
    // A request for a missing point since this one was made has moved the pending point off the list.
    if (!Exists(_spawnPoints, _currSpawnPoint)) {
        Log::Error("{}", MissingSpawnPoint);
        co_return;
    }
    // The old player goes before the new one is made, so the two never stand in the scene
    // together.
    DestroyNow(_playerInstance);
    const Ref<Object> player = Instantiate(_playerPrefab);
    // The player is inactive while it is moved and is activated only after the initial camera is
    // switched off.
    player->SetActive(false);
    player->SetPosition(_spawnPoints[_currSpawnPoint]->Position());
    if (_initialCamera)
        _initialCamera->Owner().SetActive(false);
    player->SetActive(true);
    _playerInstance = player;
}

void PlayerSpawn::OnPlayerDeath()
{
    PlayerSpawner::Instance->Respawn();
}

}  // namespace Quorvath
