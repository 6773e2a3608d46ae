#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Settling velocity");
    window.resize(715, 449);
    window.show();
    return app.exec();
}
