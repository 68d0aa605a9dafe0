// Every tagged record reader of the engine: the first byte picks the reader,
// the rest is the record after its opening tag. A record that is accepted is
// written again, and that text reads back, and writes, to the same text.
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GphAnimatedTexture.h"
#include "GphBillboard.h"
#include "GphCone.h"
#include "GphDisk.h"
#include "GphLight.h"
#include "GphParticleSystem.h"
#include "GphPoint.h"
#include "GphRect.h"
#include "GphSphere.h"
#include "GphTexture.h"
#include "ShpCoord.h"

using fuzz_support::check;

namespace {

class StillSystem : public GphParticleSystem {
 public:
  void updateParticles(double) override {}
};

// One reader and writer behind a common face.
class Record {
 public:
  virtual ~Record() {}
  virtual int read(std::ifstream& in) = 0;
  virtual int write(std::ofstream& out) = 0;
};

template <typename T>
class RecordOf : public Record {
 public:
  int read(std::ifstream& in) override { return _object.read(in); }
  int write(std::ofstream& out) override { return _object.write(out); }
  T& object() { return _object; }

 private:
  T _object;
};

struct Reader {
  const char* opening;  // the tag the caller has consumed
  std::function<std::unique_ptr<Record>()> make;
};

template <typename T>
Reader readerOf(const char* opening) {
  return {opening, [] { return std::unique_ptr<Record>(new RecordOf<T>()); }};
}

const std::vector<Reader>& readers() {
  static const std::vector<Reader> table = {readerOf<ShpCoord>("<COORD>"),
                                            readerOf<GphRect>("<RECT>"),
                                            readerOf<GphBillboard>("<BILLBOARD>"),
                                            readerOf<GphCone>("<CONE>"),
                                            readerOf<GphDisk>("<DISK>"),
                                            readerOf<GphSphere>("<SPHERE>"),
                                            readerOf<GphPoint>("<POINT>"),
                                            readerOf<GphLight>("<LIGHT>"),
                                            readerOf<GphTexture>("<TEXTURE>"),
                                            readerOf<GphAnimatedTexture>("<ANIMATED_TEXTURE>"),
                                            readerOf<StillSystem>("<PARTICLE_SYSTEM>")};
  return table;
}

// Reads text into record: the reader's result.
int readText(Record& record, const std::string& text) {
  const std::string path = fuzz_support::scratchFile("record.txt");
  fuzz_support::writeFile(path, text);
  std::ifstream in(path, std::ios::binary);
  return record.read(in);
}

// The record's text as its writer gives it, without the opening tag the
// readers expect to be consumed already; result is the writer's.
std::string writtenText(Record& record, int& result) {
  const std::string path = fuzz_support::scratchFile("written.txt");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    result = record.write(out);
  }
  const std::string text = fuzz_support::readFile(path);
  const std::string::size_type opening_end = text.find('\n');
  return opening_end == std::string::npos ? std::string() : text.substr(opening_end + 1);
}

// Records the engine writes for each reader, default and configured.
std::vector<std::string> seeds() {
  std::vector<std::string> out;
  for (size_t i = 0; i < readers().size(); ++i) {
    std::unique_ptr<Record> record = readers()[i].make();
    int result = 0;
    out.push_back(std::string(1, static_cast<char>(i)) + writtenText(*record, result));
  }
  RecordOf<GphRect> rect;
  rect.object().moveTo(ShpCoord(1.5, -2, -10));
  rect.object().orient(30, 0, 0, 1);
  rect.object().setAlpha(0.25f);
  int result = 0;
  out.push_back(std::string(1, '\1') + writtenText(rect, result));
  RecordOf<StillSystem> system;
  system.object().addParticle(new GphPoint());
  system.object().addParticle(new GphPoint());
  out.push_back(std::string(1, '\12') + writtenText(system, result));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::initialize(false);
  fuzz_support::writeSeedsIfAsked(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Reader& reader = readers()[data[0] % readers().size()];
  std::unique_ptr<Record> record = reader.make();
  if (readText(*record, fuzz_support::bytesOf(data + 1, size - 1)) != 0) return 0;

  int result = -1;
  const std::string first = writtenText(*record, result);
  if (result != 0) return 0;  // a writer may refuse what it cannot name again
  std::unique_ptr<Record> copy = reader.make();
  check(readText(*copy, first) == 0, "a written record is read back",
        std::string(reader.opening) + "\n" + first);
  const std::string second = writtenText(*copy, result);
  check(result == 0, "a record read back is written again", reader.opening);
  check(second == first, "a record read back writes the same text",
        std::string(reader.opening) + "\n" + first + "----\n" + second);
  return 0;
}
