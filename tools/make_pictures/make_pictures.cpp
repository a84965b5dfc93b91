// Draws Velmora's pictures: the English and Metric captions, the double-headed arrow, the desk
// globe and the program icon. The PNGs it writes are committed in resources/pictures; run it
// again only to change them:
//
//   QT_QPA_PLATFORM=offscreen make_pictures <output directory>
//
// The captions use Liberation Serif Italic (Debian's fonts-liberation2).

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Draws a set of PNG pictures with QPainter and writes them to the directory named on the command
// line. The drawing functions start from a cleared transparent image, express nearly all geometry
// as fractions of the canvas size or of a radius, and return the finished image by value. Sphere
// does the map projection for both the globe and the icon, and the icon also reuses the arrow,
// recoloured. main hands each result to save and chains the calls, so the first failed write stops
// the remaining pictures and sets the exit code. The QGuiApplication has to exist before any
// caption is drawn, because captions need the font database.
constexpr double pi = 3.14159265358979323846;

// Shared by the caption lettering and the icon's arrow, so a change here alters both.
const QColor caption_orange(232, 128, 24);

// The QImage constructor leaves its pixels uninitialised, so the fill is what makes the background
// transparent. The premultiplied format suits QPainter's blending; save converts it before
// writing.
QImage transparent_canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont caption_font() {
    // addApplicationFont returns -1 when the file cannot be loaded. The generic serif family then
    // stands in, so a caption is still drawn, but in whatever face the system supplies.
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf"));
    QFont font(id >= 0 ? QFontDatabase::applicationFontFamilies(id).value(0)
                       : QStringLiteral("serif"));
    // The family name alone does not select the slanted face, and the fallback family needs this
    // as well.
    font.setItalic(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The word in orange italic lettering, as large as the canvas allows.
QImage caption(const QString &word, int width, int height) {
    QImage image = transparent_canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = caption_font();
    // Only a working size for building the outline; the scale computed below decides how large the
    // letters end up.
    font.setPixelSize(height);
    QPainterPath text;
    text.addText(0, 0, font, word);
    // The text was placed with its baseline at y = 0, so most of the outline has negative y. The
    // real bounds are needed both to fit the word and to centre it.
    const QRectF bounds = text.boundingRect();
    const double margin = height * 0.06;
    // The smaller ratio fits the word in both directions without distorting it. On a 1440 × 506
    // canvas the margin is 30.36, leaving 1379.28 × 445.28; an outline of 1500 × 400 would give
    // 0.92 and 1.11, so 0.92 is used. The word must have some visible outline, since the bounds
    // are divisors.
    const double scale =
        std::min((width - 2 * margin) / bounds.width(), (height - 2 * margin) / bounds.height());
    // QTransform applies the last call first: the outline's centre moves to the origin, is scaled
    // there, then moves to the middle of the canvas. In another order the centring offset would
    // not match the scaled outline.
    QTransform place;
    place.translate(width / 2.0, height / 2.0);
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    // Mapping the path rather than transforming the painter keeps the pen width, shadow offset and
    // gradient in canvas pixels, whatever the scale.
    const QPainterPath shape = place.map(text);

    // A soft shadow, then the letters with a light-to-deep gradient and a darker edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 40, 0, 60));
    // The offset, at most 2% of the height, stays inside the 6% margin, so the shadow is not cut
    // off at the canvas edge.
    painter.drawPath(shape.translated(height * 0.015, height * 0.02));
    // The gradient spans the canvas between its margins, not the letters. A word limited by its
    // width fills less of the height and shows only the middle of the range.
    QLinearGradient fill(0, margin, 0, height - margin);
    fill.setColorAt(0.0, caption_orange.lighter(125));
    fill.setColorAt(0.55, caption_orange);
    fill.setColorAt(1.0, caption_orange.darker(125));
    painter.setBrush(fill);
    painter.setPen(QPen(caption_orange.darker(170), height * 0.008));
    painter.drawPath(shape);
    return image;
}

QImage arrow(int width, int height) {
    QImage image = transparent_canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const double middle = height / 2.0;
    const double head = height * 0.62;
    const double shaft = height * 0.12;
    painter.drawRect(QRectF(head * 0.9, middle - shaft / 2, width - 1.8 * head, shaft));
    QPolygonF left;
    // Tip, upper barb, notch, lower barb. The 2 and 4 pixel insets are fixed while everything else
    // scales with the height, so they weigh more on a small canvas.
    left << QPointF(2, middle) << QPointF(head, 4) << QPointF(head * 0.82, middle)
         << QPointF(head, height - 4);
    painter.drawPolygon(left);
    QPolygonF right;
    // Mirrors each point about the vertical centre line: with a width of 1208 the tip at x = 2
    // lands at x = 1206. The reversed point order makes no difference to the fill.
    for (const QPointF &point : left)
        right << QPointF(width - point.x(), point.y());
    painter.drawPolygon(right);
    const double radius = height * 0.3;
    painter.drawEllipse(QPointF(width / 2.0, middle), radius, radius);
    return image;
}

// An orthographic view of the Earth, tilted on its axis like a desk globe.
class Sphere {
  public:
    // Centre and radius are in the painter's units. The tilt arrives in degrees and is kept in
    // radians, ready for the trigonometric calls.
    Sphere(QPointF centre, double radius, double tilt_degrees)
        : centre_(centre), radius_(radius), tilt_(tilt_degrees * pi / 180) {}

    // Screen position of a point on the globe, and whether it faces the viewer.
    QPointF project(double longitude, double latitude, bool *visible = nullptr) const {
        // Longitude is measured from the viewing meridian, so the point at 12° E, 18° N gives x =
        // 0, y = 0 and facing = 1, the centre of the disc. Here x and y lie within a unit circle
        // with y pointing up.
        const double lambda = (longitude - view_longitude) * pi / 180;
        const double phi = latitude * pi / 180;
        const double phi0 = view_latitude * pi / 180;
        double x = std::cos(phi) * std::sin(lambda);
        double y =
            std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(lambda);
        // The cosine of the angle between the point and the viewing direction: 1 at the centre of
        // the disc, 0 on the rim and negative on the far side.
        const double facing =
            std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(lambda);
        if (visible)
            *visible = facing >= 0;
        if (facing < 0) { // behind: pinned to the rim, which clips shapes well enough
            const double length = std::hypot(x, y);
            // Dividing by the length pushes a hidden point straight outwards to the rim. The point
            // exactly opposite the viewer has no direction to be pushed in and stays at the
            // centre.
            if (length > 0) {
                x /= length;
                y /= length;
            }
        }
        // Turns the unit disc by the tilt while y still points up; the minus sign in the return
        // value then converts to the screen's downward y.
        const double tx = x * std::cos(tilt_) - y * std::sin(tilt_);
        const double ty = x * std::sin(tilt_) + y * std::cos(tilt_);
        return centre_ + QPointF(tx * radius_, -ty * radius_);
    }

    QPointF axis_end(double sign, double length) const {
        return centre_ + QPointF(std::sin(tilt_) * length * sign, -std::cos(tilt_) * length * sign);
    }

    // Layers go on from the bottom up: sea, land, grid, shading, rim. The painter is left with the
    // rim's pen and an empty brush, so a caller must set its own before drawing more.
    void draw(QPainter &painter) const {
        QPainterPath disc;
        disc.addEllipse(centre_, radius_, radius_);
        painter.save();
        // Land outlines pinned to the rim would otherwise spill half their pen width outside the
        // globe.
        painter.setClipPath(disc);
        // Aged paper seas.
        painter.fillPath(disc, QColor(214, 196, 150));
        draw_land(painter);
        draw_grid(painter);
        // Light from the upper left, and the varnish darkening towards the rim.
        QRadialGradient light(centre_ + QPointF(-radius_ * 0.35, -radius_ * 0.4), radius_ * 1.45);
        // The offset light makes the shading uneven around the rim. The upper left rim lies about
        // 0.47 radii from the light, which is position 0.32 of 1.45 and still pale; the lower
        // right rim lies about 1.53 radii away, past the last stop, and gets the darkest tone.
        light.setColorAt(0.0, QColor(255, 255, 240, 120));
        light.setColorAt(0.35, QColor(255, 250, 220, 20));
        light.setColorAt(0.75, QColor(60, 35, 10, 70));
        light.setColorAt(1.0, QColor(30, 15, 0, 170));
        painter.fillPath(disc, light);
        // Lifts the clip before the rim is stroked, since the clip would cut away the outer half
        // of that line.
        painter.restore();
        painter.setPen(QPen(QColor(70, 45, 20, 200), radius_ * 0.02));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(disc);
    }

  private:
    void draw_grid(QPainter &painter) const {
        // The lower limit keeps lines from fading out on a small globe. A radius of 52.8 gives
        // 0.63, just above it.
        painter.setPen(QPen(QColor(110, 75, 40, 150), std::max(0.6, radius_ * 0.012)));
        // draw_land leaves a tinted brush behind, and drawPath would fill the open arcs with it.
        painter.setBrush(Qt::NoBrush);
        // Stops short of 180, which is the same meridian as -180, so none of the twelve is drawn
        // twice and darkened by its translucent pen.
        for (int longitude = -180; longitude < 180; longitude += 30)
            draw_line(
                painter, [longitude](double t) { return QPointF(longitude, t); }, -90, 90);
        for (int latitude = -60; latitude <= 60; latitude += 30)
            draw_line(
                painter, [latitude](double t) { return QPointF(t, latitude); }, -180, 180);
        // The ecliptic, as old globes show it.
        painter.setPen(QPen(QColor(150, 60, 30, 150), std::max(0.6, radius_ * 0.015)));
        // Latitude follows a plain sine of the longitude: 0 at the prime meridian and 23.4° N at
        // 90° E.
        draw_line(
            painter, [](double t) { return QPointF(t, 23.4 * std::sin(t * pi / 180)); }, -180, 180);
    }

    // Curve maps a parameter in degrees to a (longitude, latitude) point. It is sampled every 2
    // degrees and the visible samples are joined by straight segments, so a line that passes
    // behind the globe becomes separate pieces in one path.
    template <typename Curve>
    void draw_line(QPainter &painter, Curve curve, double from, double to) const {
        QPainterPath path;
        bool drawing = false;
        // The small allowance keeps the end value in the loop: from -90 to 90 there are 91
        // samples, both ends included.
        for (double t = from; t <= to + 0.01; t += 2) {
            const QPointF lon_lat = curve(t);
            bool visible = false;
            const QPointF point = project(lon_lat.x(), lon_lat.y(), &visible);
            if (!visible) {
                // Forces the next visible sample to begin with moveTo. Without it a line coming
                // back into view would be joined to its old end by a chord across the disc.
                drawing = false;
                continue;
            }
            if (drawing)
                path.lineTo(point);
            else
                path.moveTo(point);
            drawing = true;
        }
        painter.drawPath(path);
    }

    void draw_land(QPainter &painter) const {
        // Coarse coastlines (longitude, latitude): enough to read as the Old World at a glance.
        static const std::vector<std::vector<QPointF>> continents = {
            {{-17, 15}, {-16, 24}, {-9, 32}, {-5, 36},  {10, 37},  {20, 32},  {32, 31},  {35, 24},
             {43, 12},  {51, 11},  {45, 2},  {40, -10}, {40, -16}, {35, -25}, {27, -34}, {20, -35},
             {15, -27}, {12, -17}, {13, -5}, {9, 4},    {-2, 5},   {-8, 5},   {-13, 8},  {-17, 15}},
            {{-10, 36}, {-9, 43}, {-2, 44}, {-1, 48}, {3, 51},  {8, 54},  {8, 57},
             {12, 56},  {18, 60}, {22, 66}, {18, 70}, {28, 71}, {42, 67}, {60, 68},
             {55, 56},  {48, 46}, {40, 43}, {29, 41}, {26, 38}, {22, 37}, {19, 42},
             {14, 45},  {12, 44}, {16, 38}, {10, 44}, {4, 43},  {-2, 37}, {-10, 36}},
            {{48, 46},  {55, 56},  {60, 68},  {80, 73},  {105, 77}, {140, 72}, {170, 69},
             {160, 60}, {140, 54}, {135, 43}, {122, 40}, {121, 30}, {110, 20}, {108, 11},
             {100, 14}, {98, 8},   {92, 22},  {80, 15},  {77, 8},   {72, 20},  {66, 25},
             {57, 25},  {56, 20},  {44, 12},  {35, 28},  {36, 36},  {40, 43},  {48, 46}},
            {{-5, 50}, {-3, 56}, {-6, 58}, {-3, 58.5}, {1, 53}, {1, 51}, {-5, 50}},
            {{-35, -7},
             {-50, 0},
             {-60, 8},
             {-77, 8},
             {-81, -5},
             {-75, -15},
             {-71, -30},
             {-74, -45},
             {-68, -55},
             {-65, -42},
             {-57, -35},
             {-48, -25},
             {-40, -20},
             {-35, -7}},
            {{-55, 50},  {-65, 45},  {-75, 35},  {-80, 26},  {-82, 30},  {-90, 29},  {-97, 26},
             {-97, 20},  {-90, 16},  {-83, 10},  {-79, 8},   {-87, 13},  {-105, 20}, {-112, 30},
             {-118, 34}, {-124, 42}, {-125, 50}, {-135, 58}, {-150, 60}, {-165, 62}, {-165, 68},
             {-140, 70}, {-120, 70}, {-95, 72},  {-80, 68},  {-78, 60},  {-65, 60},  {-55, 50}},
            {{-50, 60},
             {-40, 65},
             {-22, 70},
             {-20, 80},
             {-45, 83},
             {-65, 78},
             {-55, 70},
             {-50, 60}},
            {{114, -22},
             {122, -18},
             {130, -12},
             {137, -12},
             {142, -11},
             {146, -19},
             {153, -27},
             {150, -37},
             {140, -38},
             {131, -31},
             {117, -35},
             {114, -22}},
        };
        // This pen outlines every landmass; only the brush changes inside the loop.
        painter.setPen(QPen(QColor(120, 95, 55), std::max(0.5, radius_ * 0.01)));
        // Tints are matched to outlines by position, so the two lists must be kept in the same
        // order. The seventh outline, for instance, gets the palest tint. Further outlines would
        // reuse tints from the start through the modulo.
        const QColor tints[] = {QColor(196, 160, 92),  QColor(178, 176, 110), QColor(200, 140, 100),
                                QColor(178, 176, 110), QColor(170, 180, 120), QColor(206, 168, 104),
                                QColor(235, 228, 210), QColor(200, 140, 100)};
        int index = 0;
        for (const std::vector<QPointF> &outline : continents) {
            QPolygonF shape;
            bool any_visible = false;
            for (const QPointF &point : outline) {
                bool visible = false;
                shape << project(point.x(), point.y(), &visible);
                any_visible = any_visible || visible;
            }
            // An outline wholly on the far side has all its points pinned to the rim and would
            // still paint a false shape there. With the present view this skips the last outline:
            // its corner at (114, -22) has a facing value of about -0.30, and its other points are
            // hidden too.
            if (any_visible) {
                painter.setBrush(tints[index % 8]);
                painter.drawPolygon(shape);
            }
            // Advances for skipped outlines as well, so a landmass keeps its tint whichever others
            // are in view.
            ++index;
        }
    }

    // Longitude and latitude, in degrees, at the centre of the disc. They apply to every Sphere,
    // so changing them turns the globe in both the globe picture and the icon.
    static constexpr double view_longitude = 12;
    static constexpr double view_latitude = 18;
    QPointF centre_;
    double radius_;
    double tilt_;
};

// Left and right are absolute x positions and should be the edges of the piece being painted. The
// lightest stop lies just left of the middle, which makes a flat shape look round.
QLinearGradient wood(double left, double right) {
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0.0, QColor(70, 35, 15));
    gradient.setColorAt(0.3, QColor(150, 85, 40));
    gradient.setColorAt(0.45, QColor(196, 130, 72));
    gradient.setColorAt(0.7, QColor(120, 62, 28));
    gradient.setColorAt(1.0, QColor(55, 25, 10));
    return gradient;
}

// Runs from bright at the first point to dark at the second, so the order of the two points sets
// the side the light comes from.
QLinearGradient brass(QPointF from, QPointF to) {
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, QColor(250, 225, 140));
    gradient.setColorAt(0.5, QColor(190, 145, 55));
    gradient.setColorAt(1.0, QColor(110, 75, 20));
    return gradient;
}

// A turned stand: the profile is a list of (height, half width) pairs, mirrored about the middle.
void draw_stand(QPainter &painter, double middle, double top, double bottom, double scale) {
    // Heights run from 0 at the top to 1 at the bottom and must stay in ascending order, because
    // the groove lookup below depends on it. Half widths are multiples of scale.
    static const double profile[][2] = {
        {0.00, 0.05}, {0.06, 0.07}, {0.10, 0.12}, {0.14, 0.07}, {0.22, 0.06}, {0.30, 0.10},
        {0.40, 0.14}, {0.50, 0.10}, {0.56, 0.06}, {0.62, 0.07}, {0.66, 0.13}, {0.70, 0.08},
        {0.76, 0.10}, {0.82, 0.30}, {0.88, 0.42}, {0.93, 0.44}, {0.97, 0.40}, {1.00, 0.38}};
    QPainterPath path;
    const double height = bottom - top;
    path.moveTo(middle - profile[0][1] * scale, top);
    // Goes down the left side, after which the reversed loop climbs the right, so the outline is
    // one loop that does not cross itself.
    for (const auto &step : profile)
        path.lineTo(middle - step[1] * scale, top + step[0] * height);
    for (int i = int(std::size(profile)) - 1; i >= 0; --i)
        path.lineTo(middle + profile[i][1] * scale, top + profile[i][0] * height);
    path.closeSubpath();
    painter.setPen(QPen(QColor(45, 20, 5), 1));
    // 0.44 is the largest half width in the profile, so the gradient reaches exactly from edge to
    // edge. A wider step would need this figure changed too.
    painter.setBrush(wood(middle - 0.44 * scale, middle + 0.44 * scale));
    painter.drawPath(path);
    // Turning grooves.
    painter.setPen(QPen(QColor(40, 18, 5, 150), 1));
    for (double at : {0.10, 0.40, 0.66, 0.82, 0.93}) {
        // Ends up with the half width of the last step at or above the groove. Each groove height
        // is also a profile height, so the line meets the outline: 0.82 gives 0.30, for example.
        double half = 0;
        for (const auto &step : profile) {
            if (step[0] <= at)
                half = step[1];
        }
        painter.drawLine(QPointF(middle - half * scale, top + at * height),
                         QPointF(middle + half * scale, top + at * height));
    }
}

QImage globe(int width, int height) {
    QImage image = transparent_canvas(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double middle = width / 2.0;
    const double radius = width * 0.4;
    // For a width of 132 the radius is 52.8 and the centre is at (66, 66). The ring outside the
    // globe reaches about 62 from the centre, which leaves some 4 pixels to the canvas edge.
    const QPointF centre(middle, radius + width * 0.1);
    const double tilt = -23.5;
    const Sphere earth(centre, radius, tilt);
    const double ring_radius = radius * 1.13;

    // Stand first: the ring's foot and the turned column behind the globe.
    draw_stand(painter, middle, centre.y() + ring_radius * 0.9, height - 2, width);

    // Back half of the brass meridian ring, the globe, then the front half over it.
    QPen ring(QBrush(brass(centre - QPointF(ring_radius, ring_radius),
                           centre + QPointF(ring_radius, ring_radius))),
              radius * 0.09, Qt::SolidLine, Qt::FlatCap);
    earth.draw(painter);
    painter.save();
    // From here to the restore, coordinates are relative to the globe's centre, which is why the
    // ring and its marks are drawn around (0, 0).
    painter.translate(centre);
    painter.rotate(tilt);
    painter.setPen(ring);
    // A filled ellipse would cover the globe just drawn.
    painter.setBrush(Qt::NoBrush);
    // The ring stands in the plane of the axis, facing the viewer: seen as a thin ellipse band.
    painter.drawEllipse(QPointF(0, 0), ring_radius, ring_radius);
    painter.setPen(QPen(QColor(90, 60, 15), std::max(0.5, radius * 0.012)));
    for (int degree = 0; degree < 360; degree += 10) {
        const double angle = degree * pi / 180;
        const double inner = ring_radius - radius * 0.04;
        // Every third mark is longer. With a radius of 52.8 the marks start at 57.6 from the
        // centre and end at 62.0 for multiples of 30 degrees, or at 60.7 otherwise.
        const double outer = ring_radius + (degree % 30 == 0 ? radius * 0.045 : radius * 0.02);
        painter.drawLine(QPointF(inner * std::cos(angle), inner * std::sin(angle)),
                         QPointF(outer * std::cos(angle), outer * std::sin(angle)));
    }
    painter.restore();

    // Pins where the axis meets the ring.
    painter.setPen(Qt::NoPen);
    painter.setBrush(brass(centre - QPointF(radius, radius), centre + QPointF(radius, radius)));
    for (double sign : {1.0, -1.0})
        painter.drawEllipse(earth.axis_end(sign, ring_radius), radius * 0.07, radius * 0.07);
    // The cradle holding the ring at its foot.
    const QPointF foot = centre + QPointF(0, ring_radius);
    // Painted last to hide where ring and column meet. At a width of 132 the cradle covers y from
    // about 123.0 to 133.6, while the ring's foot lies between 123.3 and 128.0.
    painter.setBrush(wood(middle - radius * 0.25, middle + radius * 0.25));
    painter.setPen(QPen(QColor(45, 20, 5), 1));
    painter.drawRoundedRect(
        QRectF(foot.x() - radius * 0.22, foot.y() - radius * 0.05, radius * 0.44, radius * 0.2),
        radius * 0.05, radius * 0.05);
    return image;
}

QImage icon(int size) {
    QImage image = transparent_canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A rounded tile, the globe, and the two-way arrow across it.
    QLinearGradient tile(0, 0, 0, size);
    tile.setColorAt(0, QColor(60, 110, 160));
    tile.setColorAt(1, QColor(25, 55, 95));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92), size * 0.18,
                            size * 0.18);
    // Set a little above the middle to leave room for the arrow. At size 256 the globe ends at y =
    // 204.8 and the arrow starts at 192, so the two overlap slightly.
    Sphere(QPointF(size * 0.5, size * 0.46), size * 0.34, -23.5).draw(painter);
    const QImage two_way = arrow(int(size * 0.84), int(size * 0.17));
    QImage orange(two_way.size(), QImage::Format_ARGB32_Premultiplied);
    orange.fill(Qt::transparent);
    QPainter tint(&orange);
    tint.drawImage(0, 0, two_way);
    // SourceIn keeps the fill colour only in proportion to the alpha already there, so the black
    // arrow turns orange while its soft edges stay soft.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(orange.rect(), caption_orange);
    // Finishes painting on the image before it is used as a source below.
    tint.end();
    // The untinted black arrow, shifted by about 3 pixels at size 256, serves as a shadow and so
    // must go on before the orange one.
    painter.drawImage(QPointF(size * 0.08 + size * 0.012, size * 0.75 + size * 0.012), two_way);
    painter.drawImage(QPointF(size * 0.08, size * 0.75), orange);
    return image;
}

// The file format follows from the name's suffix. The directory must already exist, since saving
// does not create it; a failure is reported on stderr and returned as false.
bool save(const QImage &image, const QDir &directory, const char *name) {
    const QString path = directory.filePath(QString::fromLatin1(name));
    // PNG stores colours that are not multiplied by alpha, hence the conversion.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path)) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    // Created before the argument check because it removes the options Qt recognises from argc and
    // argv, so the test below counts only what is left.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output directory>\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    // Each && runs the next drawing only if the previous file was written, so files from before a
    // failure remain on disk.
    const bool written =
        save(arrow(1208, 130), directory, "arrow.png") &&
        save(caption(QStringLiteral("English"), 1440, 506), directory, "english.png") &&
        save(globe(132, 259), directory, "globe.png") &&
        save(caption(QStringLiteral("Metric"), 1269, 349), directory, "metric.png") &&
        save(icon(256), directory, "icon1.png");
    // The captions in the other languages, at a quarter of the size: they are shown at 144 × 50
    // and 127 × 35 pixels.
    struct Translated {
        // Goes into the file name, while the two words are drawn as text and are decoded as UTF-8.
        const char *language;
        const char *english;
        const char *metric;
    };
    const Translated translated[] = {{"de", "Englisch", "Metrisch"},
                                     {"fr", "Anglo-saxon", "Métrique"},
                                     {"es", "Anglosajón", "Métrico"}};
    // Starting from the first result means no translated caption is drawn after an earlier
    // failure.
    bool translated_written = written;
    for (const Translated &words : translated) {
        // For "de" this gives "_de.png", and so english_de.png and metric_de.png. The joined names
        // are temporaries that live until the whole statement ends, long enough for save to read
        // them.
        const QByteArray suffix = QByteArray("_") + words.language + ".png";
        translated_written = translated_written &&
                             save(caption(QString::fromUtf8(words.english), 576, 202), directory,
                                  ("english" + suffix).constData()) &&
                             save(caption(QString::fromUtf8(words.metric), 508, 140), directory,
                                  ("metric" + suffix).constData());
    }
    // 0 means every picture was written and 1 that a write failed; 2 is kept for wrong usage.
    return translated_written ? 0 : 1;
}
