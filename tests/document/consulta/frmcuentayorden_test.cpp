// The load filters of an invoice on account and order on the engine of this run: the box with the
// focus in cyan, Enter moving through the boxes, and F5 by the box's tag: the families' tree with its
// ticked codes, the units and categories with several choices, the supplier and the date prompt; a
// cancelled lookup leaves the box as it was.
#include "document/consulta/frmcuentayorden.h"
#include "lookup/formularios_consulta.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <optional>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

namespace {

// What a lookup window was asked, and the operator's answer: the chosen values (several choices),
// the one chosen (single choice) or a cancel (nullopt).
struct PedidoCuentaOrden {
    QString sql, campo, defaults;
    bool casillas = false, arbol = false;
};
struct GuionCuentaOrden {
    QList<PedidoCuentaOrden> pedidos;
    std::optional<QStringList> respuesta;
    void responder(RefColeccion &Valores, Valor &ValorDevuelto)
    {
        if (!respuesta) {
            Valores.reset();
            ValorDevuelto = QString();
            return;
        }
        Valores = nuevaColeccion();
        for (const QString &v : *respuesta)
            Valores->append(Valor(v));
        ValorDevuelto = respuesta->value(0);
    }
};

class ListaCuentaOrden : public FormularioConsultaLista {
public:
    explicit ListaCuentaOrden(GuionCuentaOrden &g) : m_g(g) {}
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        m_g.pedidos << PedidoCuentaOrden{sql, CampoDevuelto, ValoresDefault, CheckBoxes, false};
        m_g.responder(Valores, ValorDevuelto);
    }

private:
    GuionCuentaOrden &m_g;
};

class ArbolCuentaOrden : public FormularioConsultaArbol {
public:
    explicit ArbolCuentaOrden(GuionCuentaOrden &g) : m_g(g) {}
    void MostrarModal() override
    {
        m_g.pedidos << PedidoCuentaOrden{sql, CampoDevuelto, ValoresDefault, CheckBoxes, true};
        m_g.responder(Valores, ValorDevuelto);
    }

private:
    GuionCuentaOrden &m_g;
};

class FiltrosDeCarga : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        listaAntes =
            VentanasConsulta::fijarFabricaLista([this] { return std::make_unique<ListaCuentaOrden>(guion); });
        arbolAntes =
            VentanasConsulta::fijarFabricaArbol([this] { return std::make_unique<ArbolCuentaOrden>(guion); });
    }
    void TearDown() override
    {
        VentanasConsulta::fijarFabricaLista(std::move(listaAntes));
        VentanasConsulta::fijarFabricaArbol(std::move(arbolAntes));
        prueba::ConEsquema::TearDown();
    }
    // F5 on a box, the operator answering the lookup.
    void consultar(const char *dataField, std::optional<QStringList> respuesta)
    {
        guion.respuesta = std::move(respuesta);
        d.Actual = indice(dataField);
        d.cmdConsultar_Click();
    }
    int indice(const char *dataField)
    {
        for (std::size_t i = 0; i < d.txtFields.size(); ++i)
            if (d.txtFields[i] == d.campo(QLatin1String(dataField)))
                return int(i);
        return -1;
    }
    QString texto(const char *dataField) { return d.campo(QLatin1String(dataField))->text(); }

    GuionCuentaOrden guion;
    VentanasConsulta::FabricaLista listaAntes;
    VentanasConsulta::FabricaArbol arbolAntes;
    FrmCuentayOrden d;
};

TEST_F(FiltrosDeCarga, FamiliasDelArbol)
{
    d.campo(QStringLiteral("FAMILIA"))->setText(QStringLiteral("A"));
    consultar("FAMILIA", QStringList{QStringLiteral(" A"), QStringLiteral("B "), QStringLiteral("C")});
    ASSERT_EQ(guion.pedidos.size(), 1);
    EXPECT_TRUE(guion.pedidos[0].arbol);
    EXPECT_TRUE(guion.pedidos[0].casillas);
    EXPECT_EQ(guion.pedidos[0].campo, QStringLiteral("IDFAMILIA"));
    EXPECT_EQ(guion.pedidos[0].defaults, QStringLiteral("A"));
    EXPECT_EQ(texto("FAMILIA"), QStringLiteral("A, B, C"));
    // The simulated Enter moved on to the supplier.
    EXPECT_EQ(d.Actual, indice("PROVEEDOR"));
    consultar("FAMILIA", std::nullopt);
    EXPECT_EQ(texto("FAMILIA"), QStringLiteral("A, B, C"));
    d.campo(QStringLiteral("FDESDE"))->setText(QStringLiteral("01/03/2024"));
    d.campo(QStringLiteral("FHASTA"))->setText(QStringLiteral("31/03/2024"));
    d.cmdAceptar_Click();
    EXPECT_EQ(d.Familia, QStringLiteral("A,B,C"));
}

TEST_F(FiltrosDeCarga, UnidadesRubrosYProveedor)
{
    struct Caso {
        const char *dataField;
        std::optional<QStringList> respuesta;
        const char *esperado;
    };
    const Caso casos[] = {
        {"UNEGOCIO", QStringList{QStringLiteral("   1"), QStringLiteral("   2")}, "1,2"},
        {"UNEGOCIO", std::nullopt, "1,2"},
        {"UNEGOCIO", QStringList{}, ""},
        {"RUBROS", QStringList{QStringLiteral("  10"), QStringLiteral("  20"), QStringLiteral("  30")},
         "10,20,30"},
        {"RUBROS", std::nullopt, "10,20,30"},
        {"PROVEEDOR", QStringList{QStringLiteral(" P001 ")}, "P001"},
        {"PROVEEDOR", std::nullopt, "P001"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dataField);
        guion.pedidos.clear();
        consultar(c.dataField, c.respuesta);
        EXPECT_EQ(texto(c.dataField), QLatin1String(c.esperado));
        ASSERT_EQ(guion.pedidos.size(), 1);
        EXPECT_FALSE(guion.pedidos[0].arbol);
    }
    guion.pedidos.clear();
    consultar("UNEGOCIO", std::nullopt);
    EXPECT_TRUE(guion.pedidos[0].casillas);
    EXPECT_EQ(guion.pedidos[0].campo, QStringLiteral("CODIGO"));
    guion.pedidos.clear();
    consultar("PROVEEDOR", std::nullopt);
    EXPECT_FALSE(guion.pedidos[0].casillas);
    EXPECT_EQ(guion.pedidos[0].campo, QStringLiteral("codigo"));
}

TEST_F(FiltrosDeCarga, FechaFocoYEnter)
{
    {
        DialogosDePrueba dialogos;
        dialogos->responderTexto(QStringLiteral("05/03/2024"));
        consultar("FHASTA", std::nullopt);
    }
    EXPECT_EQ(texto("FHASTA"), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(guion.pedidos.isEmpty());
    EXPECT_EQ(d.Actual, indice("RUBROS"));
    // Enter moves through the boxes in the tab order: after the categories, the families.
    d.txtFields_KeyDown(indice("RUBROS"), 13);
    EXPECT_EQ(d.Actual, indice("FAMILIA"));
    d.txtFields_KeyDown(indice("FAMILIA"), 38);
    EXPECT_EQ(d.Actual, indice("RUBROS"));
    // The box with the focus is cyan, and white once left.
    QLineEdit *caja = d.campo(QStringLiteral("PROVEEDOR"));
    QFocusEvent entra(QEvent::FocusIn), sale(QEvent::FocusOut);
    QApplication::sendEvent(caja, &entra);
    EXPECT_TRUE(caja->styleSheet().contains(QStringLiteral("cyan")));
    EXPECT_EQ(d.Actual, indice("PROVEEDOR"));
    QApplication::sendEvent(caja, &sale);
    EXPECT_TRUE(caja->styleSheet().contains(QStringLiteral("white")));
}

TEST_F(FiltrosDeCarga, LasCajasDeFechaTomanSoloFechas)
{
    QLineEdit *caja = d.campo(QStringLiteral("FHASTA"));
    caja->clear();
    QTest::keyClicks(caja, QStringLiteral("05-03.24x"));
    EXPECT_EQ(caja->text(), QStringLiteral("05/03/24"));
    // Other boxes take what is typed.
    QLineEdit *rubros = d.campo(QStringLiteral("RUBROS"));
    rubros->clear();
    QTest::keyClicks(rubros, QStringLiteral("A-1"));
    EXPECT_EQ(rubros->text(), QStringLiteral("A-1"));
}

} // namespace
