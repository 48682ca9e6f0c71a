#pragma once

#include "BareBatchSend.h"
#include "BareRingSend.h"
#include "ProcessorTime.h"
#include "RingSendFloor.h"
#include "ThreadModeSamples.h"

#include <QString>

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The bare-send floor of the configurator's pictures: the cheapest of bare senders
// of the same prebuilt frames (a transmit ring with a virtio-net header, sendmmsg
// in batches), beside the transport's own ring (RingSendFloor, shown, not part of
// the floor). Each sends in turn, a slice at a time, at the configurator's pace, on
// an interface of the calling thread's network namespace, and is sampled as the
// configurator's sending thread is (ThreadModeSamples), so that the samples'
// interrupts cost each alike; taking turns, all meet the same busy machine.
class BareSendFloor {
public:
    struct Figure {
        std::string name;
        bool bare = true; // part of the floor; the transport's ring is shown only
        double ms = -1;   // processor time per picture
        double userShare = -1;
        double userMs() const { return ms < 0 || userShare < 0 ? -1 : ms * userShare; }
    };

    BareSendFloor(const QString& interfaceName, int width, int height)
    {
        auto ring = std::make_shared<BareRingSend>(interfaceName, width, height);
        if (ring->isOpen())
            add("bare ring with a virtio-net header", true, [ring] { ring->sendPicture(); });
        auto batches = std::make_shared<BareBatchSend>(interfaceName, width, height);
        if (batches->isOpen())
            add("bare sendmmsg in batches", true, [batches] { batches->sendPicture(); });
        auto transport = std::make_shared<RingSendFloor>(interfaceName, width, height);
        if (transport->isOpen())
            add("the transport's ring", false, [transport] { transport->sendPicture(); });
    }

    // Sends with each in turn, sliceSeconds each, perSecond pictures a second,
    // while going() holds (checked before each picture), at least one slice each.
    template <typename Going>
    void measure(double perSecond, double sliceSeconds, Going&& going)
    {
        const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / perSecond));
        const int perSlice = std::max(1, int(perSecond * sliceSeconds));
        const std::function<bool()> always = [] { return true; };
        const std::function<bool()> whileGoing = [&going] { return bool(going()); };
        for (bool first = true; first || going(); first = false) {
            for (Sender& sender : m_senders)
                sendSlice(sender, interval, perSlice, first ? always : whileGoing);
        }
    }

    std::vector<Figure> figures() const
    {
        std::vector<Figure> all;
        for (const Sender& sender : m_senders) {
            Figure figure{sender.name, sender.bare};
            if (sender.pictures > 0)
                figure.ms = sender.cpuMs / sender.pictures;
            if (sender.samples > 0)
                figure.userShare = double(sender.userSamples) / double(sender.samples);
            all.push_back(figure);
        }
        return all;
    }

    // The cheapest bare sender's figure; ms -1 where none sent.
    Figure floor() const { return cheapest(figures()); }
    static Figure cheapest(const std::vector<Figure>& figures)
    {
        Figure found;
        for (const Figure& figure : figures) {
            if (figure.bare && figure.ms > 0 && (found.ms < 0 || figure.ms < found.ms))
                found = figure;
        }
        return found;
    }

private:
    struct Sender {
        const char* name;
        bool bare;
        std::function<void()> sendPicture;
        double cpuMs = 0;
        int pictures = 0;
        uint64_t samples = 0;
        uint64_t userSamples = 0;
    };

    void add(const char* name, bool bare, std::function<void()> send)
    {
        Sender sender{name, bare, std::move(send)};
        // Whatever its first send opens is not counted.
        sender.sendPicture();
        m_senders.push_back(std::move(sender));
    }

    static void sendSlice(Sender& sender, std::chrono::steady_clock::duration interval, int pictures,
                          const std::function<bool()>& going)
    {
        ThreadModeSamples samples(pid_t(syscall(SYS_gettid)));
        const double began = threadCpuMs();
        int sent = 0;
        for (auto next = std::chrono::steady_clock::now() + interval; sent < pictures && going(); next += interval) {
            std::this_thread::sleep_until(next);
            sender.sendPicture();
            ++sent;
        }
        sender.cpuMs += threadCpuMs() - began;
        sender.pictures += sent;
        samples.read();
        sender.samples += samples.samples();
        sender.userSamples += samples.userSamples();
    }

    std::vector<Sender> m_senders;
};
