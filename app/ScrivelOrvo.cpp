// The program's main block. The main window is not built yet: until it is, the
// program opens a small window that says so.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel placeholder(QStringLiteral("The main window is not built yet; the generation runs through the benchmark "
                                      "(build/bench/itemnames_bench ELEMENTS PATH OUTDIR)."));
    placeholder.setMargin(16);
    placeholder.show();
    return application.exec();
}
