/*
 * Compresses a stereo float sound into an Ogg Vorbis file. Samples pass in chunks into libvorbis's
 * analysis buffer, come back as blocks, then packets, and libogg gathers those into pages for the
 * disk. The encoder state is set up first, the three header packets go out next, then the audio,
 * and last an end mark that releases what the encoder still holds. A failed write stops the loops,
 * and the result is reported once at the end.
 */
#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int STREAM_SERIAL = 0x54724254;
constexpr long CHUNK_FRAMES = 4096;

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};

// Owns the encoder state so every exit path frees it.
struct VorbisEncoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set only once the matching init calls have run, so the destructor clears nothing that was
  // never set up. An early return after refused settings leaves both false.
  bool dsp_ready = false;
  bool stream_ready = false;

  VorbisEncoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // The block goes before the dsp state it was made from, and the info last, since the dsp state
  // refers to it.
  ~VorbisEncoder() {
    if (stream_ready) ogg_stream_clear(&stream);
    if (dsp_ready) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

bool writePage(std::FILE* out, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, out) == static_cast<std::size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, out) == static_cast<std::size_t>(page.body_len);
}

// Moves every finished packet of the encoder into pages on disk.
bool drain(VorbisEncoder& enc, std::FILE* out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
    vorbis_analysis(&enc.block, nullptr);
    vorbis_bitrate_addblock(&enc.block);
    while (vorbis_bitrate_flushpacket(&enc.dsp, &packet)) {
      ogg_stream_packetin(&enc.stream, &packet);
      while (ogg_stream_pageout(&enc.stream, &page)) {
        if (!writePage(out, page)) return false;
      }
    }
  }
  return true;
}

}  // namespace

bool writeOggVorbis(const std::string& path, const SoundBuffer& sound, float quality) {
  VorbisEncoder enc;
  if (vorbis_encode_init_vbr(&enc.info, 2, SOUND_RATE, quality) != 0) {
    std::fprintf(stderr, "%s: the Vorbis encoder refused its settings\n", path.c_str());
    return false;
  }
  vorbis_comment_add_tag(&enc.comment, "ENCODER", "trendora-assets");
  vorbis_analysis_init(&enc.dsp, &enc.info);
  vorbis_block_init(&enc.dsp, &enc.block);
  enc.dsp_ready = true;
  ogg_stream_init(&enc.stream, STREAM_SERIAL);
  enc.stream_ready = true;

  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
  if (!out) {
    std::perror(path.c_str());
    return false;
  }

  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &header_comment);
  ogg_stream_packetin(&enc.stream, &header_code);
  ogg_page page;
  bool ok = true;
  // Audio starts on a fresh page, as decoders expect.
  while (ok && ogg_stream_flush(&enc.stream, &page)) ok = writePage(out.get(), page);

  for (std::size_t at = 0; ok && at < sound.frames(); at += CHUNK_FRAMES) {
    const long count = static_cast<long>(std::min<std::size_t>(CHUNK_FRAMES, sound.frames() - at));
    float** buffer = vorbis_analysis_buffer(&enc.dsp, count);
    for (long i = 0; i < count; ++i) {
      // Mixing adds sounds up and may pass full scale, so samples are clamped here.
      buffer[0][i] = std::clamp(sound.left[at + i], -1.0f, 1.0f);
      buffer[1][i] = std::clamp(sound.right[at + i], -1.0f, 1.0f);
    }
    vorbis_analysis_wrote(&enc.dsp, count);
    ok = drain(enc, out.get());
  }
  if (ok) {
    // A count of zero tells the encoder the sound has ended. It then hands out its last blocks and
    // marks the final packet as the end of the stream.
    vorbis_analysis_wrote(&enc.dsp, 0);
    ok = drain(enc, out.get());
  }
  while (ok && ogg_stream_flush(&enc.stream, &page)) ok = writePage(out.get(), page);
  if (std::fflush(out.get()) != 0) ok = false;
  // Buffered data may fail to reach the disk only now, so the close is checked too. Releasing the
  // pointer first keeps FileCloser from closing the file twice.
  if (std::fclose(out.release()) != 0) ok = false;
  if (!ok) std::fprintf(stderr, "%s: could not write the file\n", path.c_str());
  return ok;
}
