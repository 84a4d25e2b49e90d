#pragma once
// The inspector kind for particle property lists (a .plist with maxParticles):
// every value the particle reader took, its mode and its texture's size.
namespace stage {

class ParticleInspector {
 public:
  // Registers the particle .plist kind with the Inspector.
  static void registerKind();
};

}  // namespace stage
