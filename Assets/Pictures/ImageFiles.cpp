/*
 * Turns RGBA images into PNG or PCX bytes and back, and puts bytes and directories on disk. The
 * encoders return a whole file as a string and touch no disk, so writing is a separate step
 * through writeBytes. The decoders first reset their outputs and fill in the image only once every
 * row has been read, so a failure leaves no half-decoded picture. PNG rows pass through a filter
 * and then zlib, with both directions sharing one predictor; PCX rows are run-length coded plane
 * by plane. No state is kept between calls.
 */
#include "ImageFiles.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// PNG stores its numbers with the high byte first: 300 becomes 00 00 01 2c.
void putBig32(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v >> 24));
  out.push_back(static_cast<char>(v >> 16));
  out.push_back(static_cast<char>(v >> 8));
  out.push_back(static_cast<char>(v));
}

uint32_t big32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// PCX stores the low byte first: 1023 becomes ff 03. Only the low 16 bits are kept.
void putLittle16(std::string& out, int v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

int little16(const unsigned char* p) { return p[0] | (p[1] << 8); }

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. That is why type and data are joined in body first.
void putChunk(std::string& out, const char* type, const std::string& data) {
  putBig32(out, static_cast<uint32_t>(data.size()));
  std::string body(type, 4);
  body += data;
  out += body;
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  putBig32(out, static_cast<uint32_t>(crc));
}

// Picks the neighbour nearest to a + b - c. For a 10, b 20, c 12 the estimate is 18, the distances
// are 8, 2 and 6, and b wins. Ties go to a, then b, an order PNG fixes; changing it would garble
// files exchanged with other programs.
int paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// What a PNG filter predicts for one byte from its left (a), upper (b) and upper-left (c) neighbours.
int predictByte(int type, int a, int b, int c) {
  switch (type) {
    case 1:
      return a;
    case 2:
      return b;
    case 3:
      // The sum is taken as int, so 200 and 100 average to 150 instead of wrapping at 256.
      return (a + b) / 2;
    case 4:
      return paeth(a, b, c);
    default:
      return 0;
  }
}

// One PNG filter applied to a row; prev is the unfiltered row above (zeros for the first).
void filterRow(int type, const uint8_t* row, const uint8_t* prev, size_t n, int bpp, uint8_t* out) {
  // The first bpp bytes have no left neighbour and use 0. Differences wrap modulo 256: 3 predicted
  // as 5 is stored as 254, and unfilterRow gets 254 + 5 = 259, which wraps back to 3.
  for (size_t i = 0; i < n; ++i) {
    const int a = i >= static_cast<size_t>(bpp) ? row[i - bpp] : 0;
    const int c = i >= static_cast<size_t>(bpp) ? prev[i - bpp] : 0;
    out[i] = static_cast<uint8_t>(row[i] - predictByte(type, a, prev[i], c));
  }
}

// Reverses filterRow in place; earlier bytes of row are already restored when a later one reads them.
void unfilterRow(int type, uint8_t* row, const uint8_t* prev, size_t n, int bpp) {
  for (size_t i = 0; i < n; ++i) {
    const int a = i >= static_cast<size_t>(bpp) ? row[i - bpp] : 0;
    const int c = i >= static_cast<size_t>(bpp) ? prev[i - bpp] : 0;
    row[i] = static_cast<uint8_t>(row[i] + predictByte(type, a, prev[i], c));
  }
}

}  // namespace

std::string encodePng(const RgbaImage& image) {
  const size_t stride = static_cast<size_t>(image.width) * 4;
  // Per row, the filter with the smallest sum of absolute differences: the
  // usual heuristic, and deterministic.
  std::string raw;
  raw.reserve((stride + 1) * image.height);
  std::vector<uint8_t> zeros(stride, 0), candidate(stride), best(stride);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* row = image.rgba.data() + stride * y;
    const uint8_t* prev = y > 0 ? row - stride : zeros.data();
    // Negative means no filter has been tried yet, so type 0 is always accepted first.
    long best_cost = -1;
    int best_type = 0;
    for (int type = 0; type <= 4; ++type) {
      filterRow(type, row, prev, stride, 4, candidate.data());
      long cost = 0;
      // Reads the byte as a signed difference: 254 stands for -2 and costs 2.
      for (uint8_t v : candidate) cost += v < 128 ? v : 256 - v;
      if (best_cost < 0 || cost < best_cost) {
        best_cost = cost;
        best_type = type;
        // The swap avoids a copy. The old best row left in candidate is fully overwritten by the
        // next filterRow.
        best.swap(candidate);
      }
    }
    raw.push_back(static_cast<char>(best_type));
    raw.append(reinterpret_cast<const char*>(best.data()), stride);
  }
  // Goes in as the buffer's capacity, here zlib's upper bound, and comes back as the size really
  // used, to which packed is then cut.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packed_size, '\0');
  compress2(reinterpret_cast<Bytef*>(&packed[0]), &packed_size, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 9);
  packed.resize(packed_size);

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  putBig32(header, static_cast<uint32_t>(image.width));
  putBig32(header, static_cast<uint32_t>(image.height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bit, RGBA, deflate, adaptive, no interlace
  putChunk(out, "IHDR", header);
  putChunk(out, "IDAT", packed);
  putChunk(out, "IEND", std::string());
  return out;
}

bool decodePng(const std::string& bytes, PngInfo& info, RgbaImage& image) {
  image = RgbaImage();
  info = PngInfo();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum 4.
  if (bytes.size() < 8 + 25 || std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
  size_t pos = 8;
  std::string idat;
  bool have_header = false, ended = false;
  while (pos + 12 <= bytes.size()) {
    const uint32_t length = big32(p + pos);
    // The loop condition ensures at least 12 bytes remain, so this subtraction can't go below
    // zero, whereas adding to length could overflow.
    if (length > bytes.size() - pos - 12) return false;
    const std::string type(bytes.data() + pos + 4, 4);
    const unsigned char* data = p + pos + 8;
    if (type == "IHDR") {
      if (length != 13) return false;
      info.width = static_cast<int>(big32(data));
      info.height = static_cast<int>(big32(data + 4));
      info.bit_depth = data[8];
      info.color_type = data[9];
      info.interlace = data[12];
      have_header = true;
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so they are joined before
      // unpacking.
      idat.append(reinterpret_cast<const char*>(data), length);
    } else if (type == "IEND") {
      ended = true;
      break;
    }
    pos += 12 + length;
  }
  if (!have_header || !ended) return false;
  const int channels = info.color_type == 6 ? 4 : info.color_type == 2 ? 3 : 0;
  // True here means only that info is filled; image stays as it was reset, so a caller that needs
  // pixels must check for that.
  if (channels == 0 || info.bit_depth != 8 || info.interlace != 0) return true;  // header only
  // Also catches widths and heights above the int range that turned negative in the cast, before
  // they size a buffer.
  if (info.width <= 0 || info.height <= 0 || info.width > 16384 || info.height > 16384) return false;
  const size_t stride = static_cast<size_t>(info.width) * channels;
  std::vector<uint8_t> raw((stride + 1) * info.height);
  uLongf raw_size = static_cast<uLongf>(raw.size());
  // Data that unpacks to more or fewer bytes than the header promises is refused.
  if (uncompress(raw.data(), &raw_size, reinterpret_cast<const Bytef*>(idat.data()),
                 static_cast<uLong>(idat.size())) != Z_OK ||
      raw_size != raw.size())
    return false;
  std::vector<uint8_t> zeros(stride, 0);
  RgbaImage result(info.width, info.height);
  for (int y = 0; y < info.height; ++y) {
    // Each row is preceded by its filter type, hence the extra 1 and the read at row[-1]. Rows
    // must go from top to bottom, because the row above has to be unfiltered already.
    uint8_t* row = raw.data() + (stride + 1) * y + 1;
    const int type = row[-1];
    if (type > 4) return false;
    unfilterRow(type, row, y > 0 ? row - stride - 1 : zeros.data(), stride, channels);
    for (int x = 0; x < info.width; ++x) {
      uint8_t* px = result.at(x, y);
      for (int c = 0; c < 3; ++c) px[c] = row[x * channels + c];
      px[3] = channels == 4 ? row[x * channels + 3] : 255;
    }
  }
  image = std::move(result);
  return true;
}

std::string encodePcx(const RgbaImage& image) {
  const int bytes_per_line = (image.width + 1) & ~1;  // the format wants an even count
  std::string out;
  out.push_back(0x0a);  // maker
  out.push_back(5);     // version 5
  out.push_back(1);     // run-length encoding
  out.push_back(8);     // bits per pixel and plane
  putLittle16(out, 0);
  putLittle16(out, 0);
  // The header holds the last column and row, not the size, so a width of 1024 is stored as 1023.
  // decodePcx adds the 1 back.
  putLittle16(out, image.width - 1);
  putLittle16(out, image.height - 1);
  putLittle16(out, 72);
  putLittle16(out, 72);
  out.append(48, '\0');  // 16-colour palette, unused
  out.push_back(0);
  out.push_back(3);  // planes
  putLittle16(out, bytes_per_line);
  putLittle16(out, 1);  // colour
  putLittle16(out, image.width);
  putLittle16(out, image.height);
  out.append(128 - out.size(), '\0');

  // For an odd width the last byte is padding that no pixel sets, so it stays 0.
  std::vector<uint8_t> plane(bytes_per_line, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int c = 0; c < 3; ++c) {
      for (int x = 0; x < image.width; ++x) plane[x] = image.at(x, y)[c];
      // Runs never cross a plane, so every reader splits them right.
      for (int x = 0; x < bytes_per_line;) {
        int run = 1;
        while (x + run < bytes_per_line && run < 63 && plane[x + run] == plane[x]) ++run;
        // A byte with its top two bits set is a count, leaving six bits and so at most 63. Five
        // bytes of 20 become c5 20. A lone c8 must be written as c1 c8, or it would be read as a
        // count.
        if (run > 1 || plane[x] >= 0xc0) out.push_back(static_cast<char>(0xc0 | run));
        out.push_back(static_cast<char>(plane[x]));
        x += run;
      }
    }
  }
  return out;
}

bool decodePcx(const std::string& bytes, RgbaImage& image) {
  image = RgbaImage();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 128 || p[0] != 0x0a || p[2] != 1 || p[3] != 8 || p[65] != 3) return false;
  const int width = little16(p + 8) - little16(p + 4) + 1;
  const int height = little16(p + 10) - little16(p + 6) + 1;
  const int bytes_per_line = little16(p + 66);
  if (width <= 0 || height <= 0 || bytes_per_line < width) return false;
  RgbaImage result(width, height);
  const size_t line_size = static_cast<size_t>(bytes_per_line) * 3;
  std::vector<uint8_t> line(line_size);
  size_t pos = 128;
  for (int y = 0; y < height; ++y) {
    size_t filled = 0;
    while (filled < line_size) {
      if (pos >= bytes.size()) return false;
      unsigned value = p[pos++];
      size_t count = 1;
      if (value >= 0xc0) {
        count = value & 0x3f;
        if (pos >= bytes.size()) return false;
        value = p[pos++];
      }
      if (count > line_size - filled) count = line_size - filled;  // a run may not spill into the next line
      std::memset(line.data() + filled, static_cast<int>(value), count);
      filled += count;
    }
    for (int x = 0; x < width; ++x) {
      uint8_t* px = result.at(x, y);
      // A line holds all reds, then all greens, then all blues, each bytes_per_line long, padding
      // included.
      for (int c = 0; c < 3; ++c) px[c] = line[static_cast<size_t>(c) * bytes_per_line + x];
      px[3] = 255;
    }
  }
  image = std::move(result);
  return true;
}

bool makeDirectories(const std::string& path) {
  // Creates each parent in turn: "a/b/" tries "a", "a/b" and "a/b/". Starting at 1 skips a leading
  // slash, and existing directories are accepted.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // mkdir also reports EEXIST for a plain file, so the final path is checked to be a directory.
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeBytes(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing flushes buffered bytes and can fail on a full disk, so its result counts too. It runs
  // even after a short write, so the file is never left open.
  const bool closed = std::fclose(file) == 0;
  if (!ok || !closed) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}
