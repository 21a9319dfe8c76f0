#pragma once

namespace kestrel {

class Node;
struct Game;

// Checks by eye: each shows something on the running scene.
namespace TestCase {

void testDeadFrame(Game& game);
void testRoleAnimation(Game& game);
void testAnimation(Game& game);
void testFightingReplay(Game& game);
Node& testParticles(Game& game);
void testPVP2(Game& game);

} // namespace TestCase
} // namespace kestrel
