#ifndef DAMAGED_BYTES_H
#define DAMAGED_BYTES_H

#include <cstdlib>
#include <string>

namespace test_env {

// One kind of damage a file suffers on disk, picked by the round: cut short,
// some bytes changed, or one byte added. The places and values come from
// std::rand(), so a seeded run damages the same way every time.
inline std::string damageBytes(const std::string& good, int round, int changed_bytes) {
  std::string bytes = good;
  switch (round % 3) {
    case 0:
      bytes.resize(static_cast<size_t>(std::rand()) % (bytes.size() + 1));
      break;
    case 1:
      for (int i = 0; i < changed_bytes; ++i)
        bytes[static_cast<size_t>(std::rand()) % bytes.size()] = static_cast<char>(std::rand());
      break;
    default:
      bytes.insert(static_cast<size_t>(std::rand()) % bytes.size(), 1, static_cast<char>(std::rand()));
      break;
  }
  return bytes;
}

}  // namespace test_env

#endif
