#pragma once
// DialogosDePrueba: for the life of the object the program's dialogs are answered by a fresh
// scripted double; afterwards the previous service is back. On destruction the test fails when a
// dialog came that the script did not expect, or when answers were left unused in the queue.
//
//   DialogosDePrueba dialogos;
//   dialogos->responder(vbYes);
//   ... code under test ...
//   EXPECT_EQ(dialogos->ultimo().texto, "¿Confirma?");

#include "platform/ui/dialogos.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <QWidget>

namespace DialogosPrueba {
inline QString nombreFormulario(QWidget *formulario)
{
    if (!formulario->objectName().isEmpty())
        return formulario->objectName();
    return QString::fromLatin1(formulario->metaObject()->className());
}

// Installs a scripted double with the naming of forms; what the test main does for every test.
inline void instalarGuionGlobal()
{
    Dialogos::fijarNombradorFormularios(&nombreFormulario);
    Dialogos::instalar(std::make_unique<DialogosGuionados>());
}

// The error boxes (message boxes with the critical icon: the error handlers' and the refusals to
// the operator) that the double answered with no answer scripted for them, each described.
inline QStringList erroresSinGuion(const DialogosGuionados &guion)
{
    QStringList errores;
    for (const DialogoVisto &v : guion.inesperados())
        if (v.clase == DialogoVisto::Mensaje && v.icono == vbCritical)
            errores << describir(v);
    return errores;
}

// After each test, fails it for every error box that the double of the test main answered with
// no script: a routine that failed where the test did not expect it (the test main installs a
// fresh double at each test start; scoped DialogosDePrueba check their own dialogs). An executable
// takes it with one line in any of its sources:
//
//   const bool sinErrores = DialogosPrueba::exigirErroresConGuion();
class SinErroresSinGuion : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        const auto *guion = dynamic_cast<const DialogosGuionados *>(&Dialogos::servicio());
        if (!guion)
            return;
        const QStringList errores = erroresSinGuion(*guion);
        if (!errores.isEmpty())
            ADD_FAILURE() << "cuadro de error sin guion:\n" << errores.join(u'\n').toStdString();
    }
};

inline bool exigirErroresConGuion()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new SinErroresSinGuion);
    return true;
}
} // namespace DialogosPrueba

class DialogosDePrueba {
public:
    DialogosDePrueba()
    {
        Dialogos::fijarNombradorFormularios(&DialogosPrueba::nombreFormulario);
        auto guion = std::make_unique<DialogosGuionados>();
        m_guion = guion.get();
        m_anterior = Dialogos::instalar(std::move(guion));
    }
    ~DialogosDePrueba()
    {
        QStringList faltas;
        for (const DialogoVisto &v : m_guion->inesperados())
            faltas << QStringLiteral("diálogo inesperado ") + describir(v);
        for (const QString &p : m_guion->pendientes())
            faltas << QStringLiteral("respuesta sin usar ") + p;
        Dialogos::instalar(std::move(m_anterior));
        if (!faltas.isEmpty())
            ADD_FAILURE() << faltas.join(u'\n').toStdString();
    }
    DialogosDePrueba(const DialogosDePrueba &) = delete;
    DialogosDePrueba &operator=(const DialogosDePrueba &) = delete;

    DialogosGuionados &guion() { return *m_guion; }
    DialogosGuionados *operator->() { return m_guion; }

private:
    DialogosGuionados *m_guion = nullptr;
    std::unique_ptr<ServicioDialogos> m_anterior;
};

namespace prueba {

// The scripted dialogs, with an action that runs when a given message box (counted from 1) comes,
// before its queued answer is given: what changes while the box waits.
class DialogosConAccion : public DialogosGuionados {
public:
    void antesDeCaja(int numero, std::function<void()> accion) { m_acciones[numero] = std::move(accion); }
    // The message boxes shown so far (limpiar() does not reset it).
    int cajas() const { return m_cajas; }
    int MsgBox(const QString &texto, int botones, const QString &titulo) override
    {
        auto it = m_acciones.find(++m_cajas);
        if (it != m_acciones.end())
            it->second();
        return DialogosGuionados::MsgBox(texto, botones, titulo);
    }

private:
    int m_cajas = 0;
    std::map<int, std::function<void()>> m_acciones;
};

} // namespace prueba
