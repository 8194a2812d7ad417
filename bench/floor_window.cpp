// The floor for the real-program figures: a plain Qt window on the same display.
//   floor_window              an empty window; reports its first paint like tarvik does
//   floor_window --same-work  the board's idle work and nothing else: a caption that changes
//                             every 600 ms, and 12 stacked 70 x 72 pictures of which each
//                             100 ms tick shows one more (all but the first hidden at the end)
//   floor_window --text       the empty window with one line of bold text, as a splash has:
//                             the font database is set up before the first paint
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
class Window : public QWidget {
  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(rect(), QColor(224, 224, 224));
        if (!m_painted) {
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            std::fprintf(stderr, "floor: painted at %lld ns\n", ts.tv_sec * 1000000000LL + ts.tv_nsec);
            m_painted = true;
        }
    }

  private:
    bool m_painted = false;
};

class Picture : public QWidget {
  public:
    Picture(QWidget *parent, const QPixmap &pm) : QWidget(parent), m_pm(pm) {}

  protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_pm); }

  private:
    QPixmap m_pm;
};
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Window w;
    w.resize(450, 340);
    w.setWindowTitle(QStringLiteral("floor"));
    std::vector<Picture *> frames;
    int shown = 0;
    QTimer tick, title;
    QString caption = QStringLiteral("                              TARVIK");
    if (argc > 1 && QByteArray(argv[1]) == "--same-work") {
        w.showMaximized();
        for (int k = 0; k < 12; ++k) {
            QPixmap pm(70, 72);
            pm.fill(QColor::fromHsv(k * 30, 200, 220));
            auto *p = new Picture(&w, pm);
            p->setGeometry(704 + k, 472 + k, 70, 72);
            p->setVisible(k == 0);
            frames.push_back(p);
        }
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (shown + 1 < int(frames.size())) {
                frames[size_t(++shown)]->show();
            } else {
                shown = 0;
                for (size_t k = 1; k < frames.size(); ++k)
                    frames[k]->hide();
            }
        });
        QObject::connect(&title, &QTimer::timeout, [&] {
            caption = caption.mid(1) + caption.left(1);
            w.setWindowTitle(caption);
        });
        tick.start(100);
        title.start(600);
    } else {
        if (argc > 1 && QByteArray(argv[1]) == "--text") {
            auto *label = new QLabel(QStringLiteral("Tarvik"), &w);
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPointSizeF(32.4);
            f.setBold(true);
            label->setFont(f);
            label->move(20, 20);
            label->adjustSize();
        }
        w.show();
    }
    return app.exec();
}
