/*
 * Feeds samples to libvorbis in blocks and gathers the resulting Ogg pages in a string. An Encoder
 * is set up first and must be ready; then writeHeaders() runs once, each block is followed by
 * drain(), and finish() closes the stream. Packets pass through the bitrate stage into the Ogg
 * stream, which groups them into pages.
 */
#include "tools/assetgen/audio/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include "engine/core/Log.h"

namespace assetgen {
namespace {

constexpr int kSerialNumber = 0x51755a;
constexpr int kBlock = 4096;

void appendPage(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// Owns the libvorbis and libogg state of one encoding.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool ready = false;

  explicit Encoder(float quality) {
    vorbis_info_init(&info);
    // On refusal only info has been set up, so ready stays false and the destructor clears nothing
    // else.
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, quality) != 0) return;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "quenz-assetgen");
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, kSerialNumber);
    ready = true;
  }
  ~Encoder() {
    if (ready) {
      ogg_stream_clear(&stream);
      // The block and the analysis state refer to what was set up before them, so they are cleared
      // in reverse order, with info last.
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
      vorbis_comment_clear(&comment);
    }
    vorbis_info_clear(&info);
  }

  void writeHeaders(std::string& out) {
    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    // A Vorbis decoder expects these three packets in this order: identification, comment,
    // codebooks. The flush below ends their last page, so audio starts on a fresh one.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
  }

  // Pulls every finished packet out of the encoder into pages.
  void drain(std::string& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is taken here; the block goes to the bitrate stage, and the finished packets are
      // fetched from there.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
      }
    }
  }

  void finish(std::string& out) {
    // A count of zero tells libvorbis that the input has ended, so the drain below can yield the
    // remaining audio and mark the last packet.
    vorbis_analysis_wrote(&dsp, 0);
    drain(out);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
  }
};

}  // namespace

std::string VorbisWriter::encode(const SampleBuffer& buffer, float quality) {
  Encoder encoder(quality);
  if (!encoder.ready) {
    stage::Log::line("VorbisWriter::encode,error,the encoder refused its settings");
    return {};
  }
  std::string out;
  encoder.writeHeaders(out);
  for (size_t start = 0; start < buffer.size(); start += kBlock) {
    // The last block may be shorter: 10000 samples go in as 4096, 4096 and 1808.
    size_t count = std::min<size_t>(kBlock, buffer.size() - start);
    float** channels = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) channels[0][i] = buffer[start + i];
    vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
    encoder.drain(out);
  }
  encoder.finish(out);
  return out;
}

}  // namespace assetgen
