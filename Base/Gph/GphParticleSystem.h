#ifndef GPH_PARTICLE_SYSTEM_H
#define GPH_PARTICLE_SYSTEM_H

#include <fstream>
#include <list>

class GphObject;

// A list of owned particles drawn one after another; subclasses supply the
// motion in updateParticles and delete the particles that are finished.
class GphParticleSystem {
 public:
  GphParticleSystem() = default;
  // Copies hold clones of the source's particles.
  GphParticleSystem(const GphParticleSystem& other);
  GphParticleSystem& operator=(const GphParticleSystem& other);
  virtual ~GphParticleSystem();

  virtual bool isVisible() const;
  // Stops at and returns the first particle's non-zero result.
  virtual int render();
  // Tagged record "<PARTICLE_SYSTEM>"; only point particles are read.
  virtual int read(std::ifstream& in);
  virtual int write(std::ofstream& out);
  virtual void updateParticles(double seconds) = 0;

  void update(double seconds) { updateParticles(seconds); }
  void translate(double dx, double dy, double dz);

  // The system owns the particle from now on.
  void addParticle(GphObject* particle);
  // Gives the particle back to the caller without deleting it.
  void removeParticle(GphObject* particle);
  bool hasParticle(GphObject* particle) const;
  unsigned int getNumberOfParticles() const { return static_cast<unsigned int>(_particles.size()); }
  const std::list<GphObject*>& getParticles() const { return _particles; }
  void deleteParticles();
  void clearParticles() { deleteParticles(); }
  // Deletes the own particles, then takes the given ones.
  void setParticles(const std::list<GphObject*>& particles);

 private:
  void copyFrom(const GphParticleSystem& other);

  std::list<GphObject*> _particles;
};

#endif
