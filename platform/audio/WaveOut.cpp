#include "platform/audio/WaveOut.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "platform/ui/core/MessageQueue.h"

// One open device. The player thread alone touches the sound system's
// stream while the device is open; the queue and the buffers' flags are
// shared with the user-interface thread under the mutex.
struct WaveOutDevice {
    snd_pcm_t* pcm = nullptr;
    HWND window;
    UINT frameBytes = 1;

    std::mutex mutex;
    std::condition_variable wake;      // the player has something to do
    std::condition_variable settled;   // a reset has been carried out
    std::deque<WAVEHDR*> queue;
    bool resetRequested = false;
    bool closing = false;
    std::thread player;
};

namespace {

// The longest stretch written at once, so that a reset waits no longer
// than the device takes to accept it.
constexpr snd_pcm_uframes_t kChunkFrames = 1024;
// How long the sound system may hold written frames before they sound.
constexpr unsigned kLatencyMicroseconds = 100000;

std::atomic<int> g_preparedHeaders{0};

// Open devices: handles are checked against them (user-interface thread).
std::set<WaveOutDevice*>& OpenDevices()
{
    static std::set<WaveOutDevice*> devices;
    return devices;
}

bool IsOpenDevice(HWAVEOUT device) { return device && OpenDevices().count(device) != 0; }

// Failures come back as results; the sound system's own reports on
// standard error would only repeat them.
void IgnoreAlsaReport(const char*, int, const char*, int, const char*, ...) {}

bool PcmFormat(const WAVEFORMATEX& format, snd_pcm_format_t* pcmFormat)
{
    if (format.wFormatTag != WAVE_FORMAT_PCM || format.nChannels < 1 || format.nChannels > 2 ||
        format.nSamplesPerSec == 0)
        return false;
    if (format.wBitsPerSample == 8)
        *pcmFormat = SND_PCM_FORMAT_U8;
    else if (format.wBitsPerSample == 16)
        *pcmFormat = SND_PCM_FORMAT_S16_LE;
    else
        return false;
    return format.nBlockAlign == format.nChannels * format.wBitsPerSample / 8;
}

// The sound system keeps its configuration once read; with no device open
// it is let go, so that the next opening reads the configuration as it is
// then, and nothing of it outlives the program's use of sound.
void ReleaseConfigurationWhenIdle()
{
    if (OpenDevices().empty())
        snd_config_update_free_global();
}

// The default playback stream set up for the format, or the reason why not.
MMRESULT OpenPcm(const WAVEFORMATEX& format, snd_pcm_t** pcm)
{
    static std::once_flag quiet;
    std::call_once(quiet, [] { snd_lib_error_set_handler(IgnoreAlsaReport); });

    snd_pcm_format_t pcmFormat;
    if (!PcmFormat(format, &pcmFormat))
        return WAVERR_BADFORMAT;
    // Opened without waiting for a device another program holds; writes
    // then wait for the device as usual.
    int err = snd_pcm_open(pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (err < 0) {
        ReleaseConfigurationWhenIdle();
        return err == -EBUSY ? MMSYSERR_ALLOCATED : MMSYSERR_NODRIVER;
    }
    err = snd_pcm_nonblock(*pcm, 0);
    if (err >= 0)
        err = snd_pcm_set_params(*pcm, pcmFormat, SND_PCM_ACCESS_RW_INTERLEAVED, format.nChannels,
                                 format.nSamplesPerSec, 1, kLatencyMicroseconds);
    if (err < 0) {
        snd_pcm_close(*pcm);
        *pcm = nullptr;
        ReleaseConfigurationWhenIdle();
        return WAVERR_BADFORMAT;
    }
    return MMSYSERR_NOERROR;
}

// Hands the buffer at the front of the queue back (mutex held).
void ReturnFront(WaveOutDevice* d)
{
    WAVEHDR* header = d->queue.front();
    d->queue.pop_front();
    header->dwFlags = (header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    if (d->window)
        CMessageQueue::PostFromAnyThread(d->window, MM_WOM_DONE, reinterpret_cast<WPARAM>(d),
                                         reinterpret_cast<LPARAM>(header));
}

// Writes the buffer at the front of the queue, every loop of it; false
// when a reset came in between (mutex held, released while writing). A
// stream that fails for good ends the buffer as if it had been played.
bool WriteFront(WaveOutDevice* d, std::unique_lock<std::mutex>& lock)
{
    const WAVEHDR* header = d->queue.front();
    const snd_pcm_uframes_t frames = header->dwBufferLength / d->frameBytes;
    const bool looped = (header->dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP)) == (WHDR_BEGINLOOP | WHDR_ENDLOOP);
    const DWORD loops = looped ? std::max<DWORD>(header->dwLoops, 1) : 1;
    for (DWORD loop = 0; loop < loops; ++loop) {
        for (snd_pcm_uframes_t done = 0; done < frames;) {
            if (d->resetRequested)
                return false;
            const char* data = header->lpData + done * d->frameBytes;
            const snd_pcm_uframes_t count = std::min(frames - done, kChunkFrames);
            lock.unlock();
            snd_pcm_sframes_t written = snd_pcm_writei(d->pcm, data, count);
            if (written < 0 && snd_pcm_recover(d->pcm, static_cast<int>(written), 1) == 0)
                written = 0;   // an underrun: the stream is ready again
            lock.lock();
            if (written < 0)
                return true;
            done += static_cast<snd_pcm_uframes_t>(written);
        }
    }
    return true;
}

// With nothing queued behind the front buffer, waits until the device has
// played what was written (mutex held, released while asking); a reset or
// a further buffer ends the wait.
void WaitUntilPlayed(WaveOutDevice* d, std::unique_lock<std::mutex>& lock)
{
    while (!d->resetRequested && d->queue.size() == 1) {
        lock.unlock();
        // A stream that has not reached its start threshold is started, so
        // that a short sound plays at all.
        if (snd_pcm_state(d->pcm) == SND_PCM_STATE_PREPARED)
            snd_pcm_start(d->pcm);
        snd_pcm_sframes_t delay = 0;
        const int err = snd_pcm_delay(d->pcm, &delay);
        lock.lock();
        if (err < 0 || delay <= 0)
            return;
        d->wake.wait_for(lock, std::chrono::milliseconds(10));
    }
}

void Play(WaveOutDevice* d)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    for (;;) {
        d->wake.wait(lock, [d] { return d->closing || d->resetRequested || !d->queue.empty(); });
        if (d->resetRequested) {
            snd_pcm_drop(d->pcm);
            snd_pcm_prepare(d->pcm);
            while (!d->queue.empty())
                ReturnFront(d);
            d->resetRequested = false;
            d->settled.notify_all();
            continue;
        }
        if (d->closing)
            return;
        if (!WriteFront(d, lock))
            continue;
        WaitUntilPlayed(d, lock);
        if (!d->resetRequested)
            ReturnFront(d);
    }
}

}   // namespace

MMRESULT waveOutOpen(HWAVEOUT* device, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR callback, DWORD_PTR,
                     DWORD flags)
{
    if (deviceId != WAVE_MAPPER && deviceId != 0)
        return MMSYSERR_BADDEVICEID;
    if (!format || (!device && !(flags & WAVE_FORMAT_QUERY)))
        return MMSYSERR_INVALPARAM;
    snd_pcm_t* pcm = nullptr;
    const MMRESULT result = OpenPcm(*format, &pcm);
    if (result != MMSYSERR_NOERROR)
        return result;
    if (flags & WAVE_FORMAT_QUERY) {
        snd_pcm_close(pcm);
        ReleaseConfigurationWhenIdle();
        return MMSYSERR_NOERROR;
    }
    WaveOutDevice* d = new WaveOutDevice;
    d->pcm = pcm;
    if (flags & CALLBACK_WINDOW)
        d->window = HWND(callback);
    d->frameBytes = format->nBlockAlign;
    d->player = std::thread(Play, d);
    OpenDevices().insert(d);
    *device = d;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT device)
{
    if (!IsOpenDevice(device))
        return MMSYSERR_INVALHANDLE;
    {
        std::lock_guard<std::mutex> lock(device->mutex);
        if (!device->queue.empty())
            return WAVERR_STILLPLAYING;
        device->closing = true;
    }
    device->wake.notify_all();
    device->player.join();
    snd_pcm_close(device->pcm);
    OpenDevices().erase(device);
    delete device;
    ReleaseConfigurationWhenIdle();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size)
{
    if (!IsOpenDevice(device))
        return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR) || (!header->lpData && header->dwBufferLength))
        return MMSYSERR_INVALPARAM;
    std::lock_guard<std::mutex> lock(device->mutex);
    if (!(header->dwFlags & WHDR_PREPARED)) {
        header->dwFlags |= WHDR_PREPARED;
        ++g_preparedHeaders;
    }
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT size)
{
    if (!IsOpenDevice(device))
        return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    std::lock_guard<std::mutex> lock(device->mutex);
    if (header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    if (header->dwFlags & WHDR_PREPARED) {
        header->dwFlags &= ~WHDR_PREPARED;
        --g_preparedHeaders;
    }
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT size)
{
    if (!IsOpenDevice(device))
        return MMSYSERR_INVALHANDLE;
    if (!header || size < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    {
        std::lock_guard<std::mutex> lock(device->mutex);
        if (!(header->dwFlags & WHDR_PREPARED))
            return WAVERR_UNPREPARED;
        if (header->dwFlags & WHDR_INQUEUE)
            return WAVERR_STILLPLAYING;
        if (header->dwBufferLength % device->frameBytes != 0)
            return MMSYSERR_INVALPARAM;
        header->dwFlags = (header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
        header->lpNext = nullptr;
        device->queue.push_back(header);
    }
    device->wake.notify_all();
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT device)
{
    if (!IsOpenDevice(device))
        return MMSYSERR_INVALHANDLE;
    std::unique_lock<std::mutex> lock(device->mutex);
    device->resetRequested = true;
    device->wake.notify_all();
    device->settled.wait(lock, [device] { return !device->resetRequested; });
    return MMSYSERR_NOERROR;
}

int CountPreparedWaveHeaders() { return g_preparedHeaders.load(); }
