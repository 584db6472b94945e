#pragma once
// Fixture of the totals engine's tests: the document fixture (the database of this run's engine with
// the schema, the settings table, the line grids), helpers to write settings, tasks and business
// units, and a fake totals dialog that records every call made to it.

#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "util/soporte.h"

#include <memory>
#include <QStringList>

namespace prueba {

// The totals dialog of the tests: keeps the members and controls as the stand-in does and writes
// each call, with its arguments, into the given list.
class DialogoTotalesFalso : public DialogoTotalesSuplente {
public:
    explicit DialogoTotalesFalso(QStringList &registro) : m_registro(registro) {}

    void CalcularTotales(bool a, bool b) override
    {
        anotar(QStringLiteral("CalcularTotales(%1,%2)").arg(a).arg(b));
    }
    void InicializaGrids() override { anotar(QStringLiteral("InicializaGrids")); }
    void MediosPagoDefault() override { anotar(QStringLiteral("MediosPagoDefault")); }
    void ObtieneTotales(bool mostrado) override
    {
        anotar(QStringLiteral("ObtieneTotales(%1)").arg(mostrado));
    }
    void Show(int modal) override
    {
        anotar(QStringLiteral("Show(%1)").arg(modal));
        if (alMostrar)
            alMostrar(*this);
    }
    void Hide() override { anotar(QStringLiteral("Hide")); }
    void Unload() override { anotar(QStringLiteral("Unload")); }
    void habilitarCampo(const QString &campo, bool habilitado) override
    {
        anotar(QStringLiteral("habilitarCampo(%1,%2)").arg(campo).arg(habilitado));
        DialogoTotalesSuplente::habilitarCampo(campo, habilitado);
    }
    void textoCampo(const QString &campo, const QString &texto) override
    {
        anotar(QStringLiteral("textoCampo(%1,%2)").arg(campo, texto));
        DialogoTotalesSuplente::textoCampo(campo, texto);
    }
    int ChkNoPasarACosto() const override
    {
        anotar(QStringLiteral("ChkNoPasarACosto"));
        return DialogoTotalesSuplente::ChkNoPasarACosto();
    }
    void setTxtTot_Descuentos(const QString &texto) override
    {
        anotar(QStringLiteral("setTxtTot_Descuentos(%1)").arg(texto));
        DialogoTotalesSuplente::setTxtTot_Descuentos(texto);
    }
    void SSTab1TabVisible(int indice, bool visible) override
    {
        anotar(QStringLiteral("SSTab1TabVisible(%1,%2)").arg(indice).arg(visible));
        DialogoTotalesSuplente::SSTab1TabVisible(indice, visible);
    }

    // What the operator does while the dialog is shown.
    std::function<void(DialogoTotalesFalso &)> alMostrar;

private:
    void anotar(const QString &llamada) const { m_registro << llamada; }
    QStringList &m_registro;
};

class ConTotales : public ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        g1.setCols(ColTarea::Columnas);
        g2.setCols(ColArticulo::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
    }
    void TearDown() override
    {
        Totales::fijarFabricaDialogo({});
        ConDocumento::TearDown();
    }

    // From now on the engine's dialogs are fakes that write their calls into `llamadas`.
    void usarDialogoFalso()
    {
        Totales::fijarFabricaDialogo([this] {
            ++dialogosCreados;
            return std::make_unique<DialogoTotalesFalso>(llamadas);
        });
    }
    // A task of the task master.
    void tarea(const char *codigo, bool exento)
    {
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, Exento) VALUES (%1, 'Tarea', %2)")
                .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 4))))
                .arg(exento ? 1 : 0));
    }
    // A business unit, with its CUIT (NULL when none is given).
    void unidad(const char *codigo, const char *cuit)
    {
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, Cuit) VALUES (%1, 'Unidad', %2)")
                     .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 4))),
                          cuit ? DB_Dll::SQLValue(Valor(cuit)) : QStringLiteral("NULL")));
    }
    // A perception code of V_TA_PERCEPCION: its rate, its minimum (NULL when none is given) and
    // the VAT exclusion mark.
    void percepcion(const char *codigo, const char *tasa, const char *minimo = nullptr,
                    const char *excluir = nullptr)
    {
        auto texto = [](const char *v) {
            return v ? DB_Dll::SQLValue(Valor(QString::fromLatin1(v))) : QStringLiteral("NULL");
        };
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_PERCEPCION (IDPERCEPCION, DESCRIPCION, Percepcion, "
                                "MinimoNoImponible, CIVA_Excluir3) VALUES (%1, 'Percepcion', %2, %3, %4)")
                     .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 4))),
                          QString::fromLatin1(tasa),
                          minimo ? QString::fromLatin1(minimo) : QStringLiteral("NULL"), texto(excluir)));
    }
    // A user of the sales system with the discounts right V_Descuentos ("NULL", "0" or "1").
    void usuario(const char *nombre, const char *descuentos)
    {
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, V_Descuentos) VALUES (%1, 'V', %2)")
                .arg(DB_Dll::SQLValue(Valor(QString::fromLatin1(nombre))), QString::fromLatin1(descuentos)));
    }

    // The running program is the suite's purchases program / one of its point-of-sale programs.
    static void comoCompras() { ProgramasSuite::fijarProgramaCompras(ToziJix2::NombreEjecutable()); }
    static void comoPuntoDeVenta()
    {
        ProgramasSuite::fijarProgramasPuntoDeVenta(
            {QStringLiteral("otro"), ToziJix2::NombreEjecutable().toUpper()});
    }

    // Writes cells of row 1 of a grid: (column, text) pairs.
    static void linea(GrillaFlex &g, std::initializer_list<std::pair<int, const char *>> celdas)
    {
        for (const auto &[columna, texto] : celdas)
            g.setTextMatrix(1, columna, QString::fromUtf8(texto));
    }
    static Moneda m(const char *texto) { return Moneda::desdeInvariante(QString::fromLatin1(texto)); }

    QStringList llamadas;
    int dialogosCreados = 0;
};

} // namespace prueba
