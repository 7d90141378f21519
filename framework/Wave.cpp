/*
 * Holds a block of PCM samples with its format and fills it with silence or from RIFF data. Files
 * and resources both become a RIFF handle and go through the same reader. Each way of filling
 * builds the new block first and replaces the members only once nothing more can fail, so the
 * format, the block and its byte count stay in step. Playing is left to an output window, which
 * the wave remembers so that it can be stopped there.
 */
#include "framework/Wave.h"

#include <cstdint>
#include <cstdio>
#include <new>

#include "framework/WaveOutWnd.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/base/TypedResources.h"
#include "platform/ui/dialogs/FileDialog.h"

IMPLEMENT_DYNCREATE(CWave, CObject)

namespace {

constexpr FOURCC kWave = mmioFOURCC('W', 'A', 'V', 'E');
constexpr FOURCC kFormat = mmioFOURCC('f', 'm', 't', ' ');
constexpr FOURCC kData = mmioFOURCC('d', 'a', 't', 'a');
// The PCM part of a "fmt " chunk, before the extra-size word.
constexpr DWORD kPcmFormatBytes = 16;

std::unique_ptr<BYTE[]> ZeroedBlock(std::size_t bytes)
{
    // The nothrow form gives null when memory runs out, which the callers turn into FALSE; the
    // empty parentheses zero the bytes.
    return std::unique_ptr<BYTE[]>(new (std::nothrow) BYTE[bytes]());
}

}   // namespace

CWave::CWave() { Create(16, 11025, 8); }

CWave::~CWave() { Stop(); }

BOOL CWave::Create(int samples, int rate, int bits)
{
    if ((rate != 11025 && rate != 22050 && rate != 44100) || (bits != 8 && bits != 16))
        return FALSE;
    // Worked out in 64 bits, since samples * bits can pass the range of int: 200,000,000 samples
    // of 16 bits make 3,200,000,000 bits but only 400,000,000 bytes. A negative sample count gives
    // negative bytes and is refused below.
    const std::int64_t bytes = static_cast<std::int64_t>(samples) * bits / 8;
    if (bytes < 0 || bytes > 0xFFFFFFFF)
        return FALSE;
    std::unique_ptr<BYTE[]> block = ZeroedBlock(static_cast<std::size_t>(bytes));
    if (!block)
        return FALSE;
    m_pSamples = std::move(block);
    m_format = WAVEFORMATEX{};
    m_format.wFormatTag = WAVE_FORMAT_PCM;
    m_format.nChannels = 1;
    m_format.nSamplesPerSec = static_cast<DWORD>(rate);
    m_format.nAvgBytesPerSec = static_cast<DWORD>(rate * bits / 8);
    m_format.nBlockAlign = static_cast<WORD>(bits / 8);
    m_format.wBitsPerSample = static_cast<WORD>(bits);
    m_dwSampleBytes = static_cast<DWORD>(bytes);
    // Zero bytes are silence at 16 bits only; at 8 bits SetSample writes 128. The loop comes after
    // the format and byte count are set because SetSample checks its index against them.
    for (int i = 0; i < samples; ++i)
        SetSample(i, 0);
    return TRUE;
}

int CWave::GetSampleCount() const
{
    // A loaded format may claim no bits at all; it holds no samples then.
    if (m_format.wBitsPerSample == 0)
        return 0;
    // 4000 bytes at 16 bits are 2000 samples. The product is taken in 64 bits because eight times
    // a large byte count doesn't fit in 32.
    return static_cast<int>(static_cast<std::int64_t>(m_dwSampleBytes) * 8 / m_format.wBitsPerSample);
}

int CWave::GetSample(int i) const
{
    if (i < 0 || i >= GetSampleCount())
        return 0;
    const BYTE* samples = m_pSamples.get();
    switch (m_format.wBitsPerSample) {
    // Byte 0 gives -32768, 128 gives 0 and 255 gives 32512.
    case 8: return (samples[i] - 128) * 256;
    // The low byte lies first; the cast to 16 bits brings the sign back, so bytes 0x00 0x80 give
    // -32768.
    case 16: return static_cast<std::int16_t>(samples[2 * i] | (samples[2 * i + 1] << 8));
    default: return 0;
    }
}

void CWave::SetSample(int i, int value)
{
    if (i < 0 || i >= GetSampleCount())
        return;
    BYTE* samples = m_pSamples.get();
    switch (m_format.wBitsPerSample) {
    // Only 256 steps remain, and the division rounds towards zero: 32767 is stored as 255, -32768
    // as 0, and -255 to 255 all as 128. A value outside the 16-bit scale wraps round.
    case 8: samples[i] = static_cast<BYTE>(value / 256 + 128); break;
    case 16:
        samples[2 * i] = static_cast<BYTE>(value & 0xFF);
        samples[2 * i + 1] = static_cast<BYTE>((value >> 8) & 0xFF);
        break;
    default: break;
    }
}

BOOL CWave::Play(CWaveOutWnd* window, BOOL loop)
{
    // Remembered before playing, because Stop and the buffer-done message both find the window
    // through this member.
    m_pOutputWnd = window ? window : &g_WaveOutWnd;
    return m_pOutputWnd->Play(this, loop);
}

void CWave::Stop()
{
    if (m_bPlaying && m_pOutputWnd)
        m_pOutputWnd->Reset();
}

BOOL CWave::LoadFile(const char* path)
{
    CString file = path ? path : "";
    if (file.IsEmpty()) {
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                           "Wave files (*.WAV)|*.WAV|All files (*.*)|*.*||");
        if (dialog.DoModal() != IDOK)
            return FALSE;
        file = dialog.GetPathName();
    }
    CFile input;
    if (!input.Open(file, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox("Failed to open file");
        return FALSE;
    }
    HMMIO riff = mmioOpenFile(&input);
    const BOOL loaded = ReadRiff(riff);
    mmioClose(riff);
    if (!loaded) {
        AfxMessageBox("Failed to load file");
        return FALSE;
    }
    return TRUE;
}

BOOL CWave::LoadResource(UINT id)
{
    const TypedResource* resource = FindTypedResource(id, "WAVE");
    if (!resource)
        return FALSE;
    HMMIO riff = mmioOpenMemory(resource->data, resource->size);
    const BOOL loaded = ReadRiff(riff);
    mmioClose(riff);
    return loaded;
}

BOOL CWave::ReadRiff(HMMIO file)
{
    if (!file)
        return FALSE;
    MMCKINFO riff{};
    riff.fccType = kWave;
    if (mmioDescend(file, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR)
        return FALSE;

    MMCKINFO chunk{};
    chunk.ckid = kFormat;
    if (mmioDescend(file, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR)
        return FALSE;
    // A chunk too short for the PCM fields would have them read from
    // whatever follows it.
    if (chunk.cksize < kPcmFormatBytes)
        return FALSE;
    WAVEFORMATEX format{};
    // A chunk without the extra-size word fills only the PCM fields and leaves that word at the
    // zero set above.
    const LONG formatBytes = chunk.cksize >= sizeof(WAVEFORMATEX) ? sizeof(WAVEFORMATEX) : kPcmFormatBytes;
    if (mmioRead(file, &format, formatBytes) != formatBytes)
        return FALSE;
    if (format.wFormatTag != WAVE_FORMAT_PCM)
        return FALSE;
    // Moves past whatever is left of the format chunk, so that the next search starts on a chunk
    // header. The search only goes forward, so the data chunk has to come after the format chunk.
    mmioAscend(file, &chunk, 0);

    chunk.ckid = kData;
    if (mmioDescend(file, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR)
        return FALSE;
    // A size beyond the end of the data is a short read whatever is
    // allocated for it; it is refused before the block is asked for.
    const LONG here = mmioSeek(file, 0, SEEK_CUR);
    // The end is found by seeking there and back. With the data starting at 44 and the end at
    // 1044, a chunk size above 1000 is refused.
    const LONG end = mmioSeek(file, 0, SEEK_END);
    mmioSeek(file, here, SEEK_SET);
    if (here < 0 || end < here || chunk.cksize > static_cast<DWORD>(end - here))
        return FALSE;
    std::unique_ptr<BYTE[]> block = ZeroedBlock(chunk.cksize);
    if (!block)
        return FALSE;
    if (mmioRead(file, block.get(), static_cast<LONG>(chunk.cksize)) != static_cast<LONG>(chunk.cksize))
        return FALSE;

    // Members change only from here on, so a failed read leaves the earlier sound as it was.
    m_format = format;
    m_pSamples = std::move(block);
    m_dwSampleBytes = chunk.cksize;
    return TRUE;
}
