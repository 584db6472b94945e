#include <QApplication>
#include <QLabel>
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel l(QStringLiteral("Gestion"));
    l.show();
    return app.exec();
}
