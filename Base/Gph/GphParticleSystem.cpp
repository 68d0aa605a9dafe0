/*
 * Owns a list of drawable objects and hands drawing, moving and writing on to each in list order.
 * Copying goes through GphObject::clone, so two systems never share the copied particles, though
 * these still share animations. Assignment, setParticles and the destructor delete the particles
 * held so far, so a pointer in the list must not be deleted elsewhere; removeParticle has to take
 * it out first.
 */
#include "GphParticleSystem.h"

#include <algorithm>

#include "GphObject.h"
#include "GphPoint.h"
#include "GphUtils.h"
#include "ShpRecordIo.h"
#include "SysAllocation.h"

GphParticleSystem::GphParticleSystem(const GphParticleSystem& other) { copyFrom(other); }

GphParticleSystem& GphParticleSystem::operator=(const GphParticleSystem& other) {
  if (this != &other) copyFrom(other);
  return *this;
}

GphParticleSystem::~GphParticleSystem() { deleteParticles(); }

void GphParticleSystem::copyFrom(const GphParticleSystem& other) {
  deleteParticles();
  for (const GphObject* particle : other._particles) {
    // clone gives null for a type it does not support. Such a particle is left out, so the copy
    // can be shorter than the source.
    GphObject* copy = particle->clone();
    if (copy) _particles.push_back(copy);
  }
}

// One visible particle is enough; an empty system is not visible.
bool GphParticleSystem::isVisible() const {
  return std::any_of(_particles.begin(), _particles.end(),
                     [](const GphObject* particle) { return particle->isVisible(); });
}

int GphParticleSystem::render() {
  for (GphObject* particle : _particles) {
    const int result = particle->render();
    if (result != 0) return result;
  }
  return 0;
}

void GphParticleSystem::translate(double dx, double dy, double dz) {
  for (GphObject* particle : _particles) particle->translate(dx, dy, dz);
}

void GphParticleSystem::addParticle(GphObject* particle) {
  if (particle) _particles.push_back(particle);
}

void GphParticleSystem::removeParticle(GphObject* particle) {
  auto found = std::find(_particles.begin(), _particles.end(), particle);
  if (found != _particles.end()) _particles.erase(found);
}

bool GphParticleSystem::hasParticle(GphObject* particle) const {
  return std::find(_particles.begin(), _particles.end(), particle) != _particles.end();
}

void GphParticleSystem::deleteParticles() {
  for (GphObject* particle : _particles) delete particle;
  _particles.clear();
}

void GphParticleSystem::setParticles(const std::list<GphObject*>& particles) {
  // getParticles returns this very list. Without the check, passing it back would delete the
  // particles and empty the list before the copy.
  if (&particles == &_particles) return;
  deleteParticles();
  _particles = particles;
}

int GphParticleSystem::read(std::ifstream& in) {
  return ShpRecordIo::readRecord(in, "</PARTICLE_SYSTEM>", [this, &in](const std::string& tag) {
    if (tag != "<POINT>") return ShpRecordIo::UNKNOWN_TAG;
    GphPoint* point = SysAllocation::create<GphPoint>();
    const int result = point->read(in);
    // The point joins the list even when reading it failed, so that the system still deletes it.
    _particles.push_back(point);
    return result;
  });
}

int GphParticleSystem::write(std::ofstream& out) {
  ShpRecordIo::writeToken(out, "<PARTICLE_SYSTEM>");
  for (GphObject* particle : _particles) {
    const int result = particle->write(out);
    if (result != 0) return result;
  }
  ShpRecordIo::writeToken(out, "</PARTICLE_SYSTEM>");
  return 0;
}
