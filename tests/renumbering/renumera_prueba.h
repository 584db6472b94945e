#pragma once
// The renumbering form's state on the company schema of this run's engine: a window double that
// counts the yields, a move double that records every call and answers what the test queued, and
// the scripted dialogs.

#include "renumbering/formulario/estado_renumera.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <deque>
#include <functional>
#include <vector>

namespace prueba {

class VentanaRenumeraPrueba : public Renumeracion::VentanaRenumera {
public:
    int cedidas = 0;
    std::function<void()> alCeder;
    void DoEvents() override
    {
        ++cedidas;
        if (alCeder)
            alCeder();
    }
};

class MovimientoPrueba : public Renumeracion::MovimientoComprobante {
public:
    std::vector<Renumeracion::PedidoMovimiento> pedidos;
    // Answers in order; once used up, every move is moved.
    std::deque<Renumeracion::ResultadoMovimiento> respuestas;
    Renumeracion::ResultadoMovimiento mover(const Renumeracion::PedidoMovimiento &p) override
    {
        pedidos.push_back(p);
        if (respuestas.empty()) {
            Renumeracion::ResultadoMovimiento r;
            r.estado = Renumeracion::ResultadoMovimiento::Estado::Movido;
            r.afectados = 1;
            return r;
        }
        Renumeracion::ResultadoMovimiento r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
};

class ConRenumera : public ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        f = std::make_unique<Renumeracion::EstadoRenumera>(ventana, &movimiento);
    }
    void TearDown() override
    {
        f.reset();
        ConEsquema::TearDown();
    }
    QString &texto(const char *campo) { return f->Campo(QString::fromLatin1(campo)).Text; }
    void ajuste(const QString &clave, const QString &valor)
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(clave), Valor(valor)});
    }

    DialogosDePrueba dialogos;
    VentanaRenumeraPrueba ventana;
    MovimientoPrueba movimiento;
    std::unique_ptr<Renumeracion::EstadoRenumera> f;
};

} // namespace prueba
