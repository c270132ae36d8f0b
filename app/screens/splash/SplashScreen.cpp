/*
 * Plays a Lottie animation once while the program starts, or shows a still SVG logo when the
 * animation cannot be loaded. The first show starts a clock and a timer; each tick derives the
 * frame from the elapsed time, so late ticks skip frames instead of slowing the playback. Painting
 * renders the current frame into a cached image. Two signals lead out: firstFrameShown after the
 * first paint, and finished once the animation and the minimum wait are both over.
 */
#include "screens/splash/SplashScreen.h"

#include "core/Assets.h"
#include "core/Log.h"
#include "gui/StartupTrace.h"
#include "gui/Theme.h"

#include <QPainter>
#include <QSvgRenderer>
#include <rlottie.h>

#include <algorithm>
#include <cmath>

namespace kestova {

namespace {
// Share of the shorter side that the still logo takes.
constexpr qreal logoShare = 0.4;
} // namespace

SplashScreen::SplashScreen(std::shared_ptr<SplashClock> clock, QWidget *parent, const QString &asset)
    : QWidget(parent), m_clock(clock ? std::move(clock) : std::make_shared<SteadySplashClock>())
{
    setObjectName(QStringLiteral("splash"));
    // Qt no longer clears the background before a paint, so paintFrame() has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    load(asset);
    m_ticker.setTimerType(Qt::PreciseTimer);
    // Needs load() to have run, which sets the frame rate: 30 frames a second give 33 ms, while
    // 200 would give 5 ms and are held at 10.
    m_ticker.setInterval(std::max(10, int(std::lround(1000.0 / m_frameRate))));
    connect(&m_ticker, &QTimer::timeout, this, &SplashScreen::tick);
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::load(const QString &asset)
{
    QByteArray json;
    try {
        json = assets::read(asset);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Splash animation not loaded: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!json.isEmpty()) {
        // No model cache: the document is read once.
        m_animation = rlottie::Animation::loadFromData(json.toStdString(), asset.toStdString(), std::string(), false);
        if (!m_animation)
            logLine(QStringLiteral("Splash animation not loaded: %1 is no animation").arg(asset));
    }
    if (m_animation) {
        m_frameRate = m_animation->frameRate() > 0 ? m_animation->frameRate() : 30;
        m_first = 0;
        m_last = std::max<int>(0, int(m_animation->totalFrame()) - 1);
        // The animation "Intro": its marker when the document names its parts, else the whole.
        for (const auto &[name, start, end] : m_animation->markers()) {
            if (QString::fromStdString(name) == animationName) {
                // Keeps the range inside the document and in order: with 90 frames, a marker from
                // 60 to 120 becomes 60 to 89, and an end before the start collapses to the start.
                m_first = std::clamp(start, 0, m_last);
                m_last = std::clamp(end, m_first, m_last);
                break;
            }
        }
        m_frame = m_first;
        return;
    }
    m_logo = std::make_unique<QSvgRenderer>(assets::filePath(logoAsset));
    if (!m_logo->isValid())
        logLine(QStringLiteral("Splash logo not loaded: %1").arg(logoAsset));
}

// Time until the last frame is due, not until it has been shown for its full length: frames 0 to
// 89 at 30 a second give 2967 ms.
std::chrono::milliseconds SplashScreen::animationDuration() const
{
    if (!m_animation)
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(std::lround((m_last - m_first) * 1000.0 / m_frameRate));
}

int SplashScreen::frameAt(std::chrono::milliseconds elapsed) const
{
    const int played = int(std::floor(double(elapsed.count()) * m_frameRate / 1000.0));
    return std::clamp(m_first + played, m_first, m_last);
}

void SplashScreen::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Hiding and showing again must not restart the clock or the timer.
    if (m_started)
        return;
    m_started = true;
    m_clock->start();
    m_ticker.start();
}

void SplashScreen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Frame numbers start at 0, so -1 matches none and the next paint renders anew.
    m_renderedFrame = -1;
}

void SplashScreen::tick()
{
    const auto elapsed = m_clock->elapsed();
    if (m_animation) {
        const int frame = frameAt(elapsed);
        if (frame != m_frame) {
            m_frame = frame;
            update();
        }
    }
    // Both conditions count because the duration is rounded: for frames 0 to 88 at 30 a second it
    // is 2933 ms, when frameAt() still answers 87. Without an animation only the minimum wait
    // holds.
    const bool played = !m_animation || (m_frame >= m_last && elapsed >= animationDuration());
    if (!m_finished && played && elapsed >= minimumWait) {
        m_finished = true;
        m_ticker.stop();
        emit finished();
    }
}

void SplashScreen::renderFrame()
{
    const qreal dpr = devicePixelRatioF();
    // Device pixels, so the picture stays sharp on scaled screens: 400 x 300 at a ratio of 1.5
    // renders 600 x 450. The ratio set on the image below brings it back to widget size when
    // drawn.
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (pixels.isEmpty())
        return;
    if (m_image.size() != pixels) {
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_renderedFrame = -1;
    }
    if (m_renderedFrame == m_frame)
        return;
    m_image.fill(Qt::transparent);
    // The surface only borrows the image's buffer, whose premultiplied ARGB format is the one
    // rlottie writes.
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(m_image.bits()), size_t(m_image.width()),
                             size_t(m_image.height()), size_t(m_image.bytesPerLine()));
    m_animation->renderSync(size_t(m_frame), surface, true);
    m_image.setDevicePixelRatio(dpr);
    m_renderedFrame = m_frame;
}

void SplashScreen::paintEvent(QPaintEvent *)
{
    const bool first = !m_painted;
    if (first)
        startupTrace::mark("splash first paint");
    paintFrame();
    if (!first)
        return;
    m_painted = true;
    startupTrace::mark("splash first paint done");
    // The frame reaches the screen when this paint returns; the next turn of the loop comes after.
    QTimer::singleShot(0, this, [this] {
        startupTrace::mark("splash first frame shown");
        emit firstFrameShown();
    });
}

void SplashScreen::paintFrame()
{
    QPainter p(this);
    p.fillRect(rect(), theme::color(theme::ColorRole::Background));
    if (m_animation) {
        renderFrame();
        p.drawImage(QPointF(0, 0), m_image);
        return;
    }
    if (m_logo && m_logo->isValid()) {
        // A centred square: in 800 x 600 the side is 240 and the box starts at (280, 180).
        const qreal side = std::min(width(), height()) * logoShare;
        const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
        p.setRenderHint(QPainter::Antialiasing);
        m_logo->render(&p, box);
    }
}

} // namespace kestova
