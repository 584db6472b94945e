// A form's handlers end before its members go: what signals while the form goes (the focus leaving a
// child that goes, a child's destroyed(), an application filter) no longer reaches it.
#include "platform/vida_formulario.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace {

// What reached a form after its destructor had begun (kept outside the form, which is going).
struct LlamadasTardias {
    bool yendose = false;
    int foco = 0, hijo = 0, filtro = 0;
};

class FiltroTardio : public QObject {
public:
    FiltroTardio(LlamadasTardias &tarde, QObject *padre) : QObject(padre), m_tarde(tarde) {}
    bool eventFilter(QObject *, QEvent *) override
    {
        if (m_tarde.yendose)
            ++m_tarde.filtro;
        return false;
    }

private:
    LlamadasTardias &m_tarde;
};

// A window with a focused box, whose focus, child and event handlers count once its destructor has
// begun. With `conVida` false they take the window itself as context and parent.
class VentanaQueSeVa : public QWidget {
public:
    VentanaQueSeVa(LlamadasTardias &tarde, bool conVida) : m_tarde(tarde)
    {
        QObject *contexto = conVida ? static_cast<QObject *>(&vida) : this;
        caja = new QLineEdit(this);
        connect(qApp, &QApplication::focusChanged, contexto, [&tarde] {
            if (tarde.yendose)
                ++tarde.foco;
        });
        connect(caja, &QObject::destroyed, contexto, [&tarde] {
            if (tarde.yendose)
                ++tarde.hijo;
        });
        qApp->installEventFilter(new FiltroTardio(tarde, contexto));
    }
    ~VentanaQueSeVa() override { m_tarde.yendose = true; }
    QLineEdit *caja = nullptr;

private:
    LlamadasTardias &m_tarde;

public:
    VidaFormulario vida{this};
};

LlamadasTardias cerrarVentanaQueSeVa(bool conVida)
{
    LlamadasTardias tarde;
    auto *v = new VentanaQueSeVa(tarde, conVida);
    v->show();
    QApplication::setActiveWindow(v);
    v->caja->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(v->caja->hasFocus());
    delete v;
    return tarde;
}

} // namespace

TEST(VidaFormulario, NadaDelFormularioCorreMientrasSeVa)
{
    const LlamadasTardias sinVida = cerrarVentanaQueSeVa(false);
    // The fixture does meet the hazard: with the window as context its handlers run as it goes.
    EXPECT_GT(sinVida.foco, 0);
    EXPECT_GT(sinVida.hijo, 0);
    EXPECT_GT(sinVida.filtro, 0);
    const LlamadasTardias conVida = cerrarVentanaQueSeVa(true);
    EXPECT_EQ(conVida.foco, 0);
    EXPECT_EQ(conVida.hijo, 0);
    EXPECT_EQ(conVida.filtro, 0);
}

namespace {

class VidaFueraDeLugar : public QWidget {
public:
    VidaFormulario vida{this};
    int despues = 0; // a member after the context: it would go while the handlers still run
};

} // namespace

TEST(VidaFormularioDeathTest, DetieneUnFormularioQueNoLaTieneAlFinal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(VidaFueraDeLugar f, "not the last member");
}
