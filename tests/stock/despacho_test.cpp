// The import dispatch data and the unit equivalence prompts without their windows, on both engines:
// the modes, the checks and their messages, the lookups, and hostile codes staying bound values.
#include "stock/despacho.h"
#include "stock/pide_equivalencia.h"

#include "lookup/formularios_consulta.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using Stock::InfoDespacho;
using Stock::PideEquivalencia;

// The list lookup answers a code, or nothing (left without a choice); it records the query.
class ListaDespacho : public FormularioConsultaLista {
public:
    ListaDespacho(QString respuesta, QStringList &vistas)
        : m_respuesta(std::move(respuesta)), m_vistas(vistas)
    {
    }
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        m_vistas << sql + u'|' + CampoDevuelto;
        ValorDevuelto = m_respuesta;
    }

private:
    QString m_respuesta;
    QStringList &m_vistas;
};

class DialogosStock : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        for (const auto &[codigo, descripcion] :
             {std::pair{"  AR", "ARGENTINA"}, std::pair{"  CN", "CHINA"}, std::pair{"O'BR", "CON APOSTROFE"}})
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_TA_Origen (IdOrigen, DESCRIPCION) VALUES (?, ?)"),
                {Valor(QLatin1String(codigo)), Valor(QLatin1String(descripcion))});
        for (const char *unidad : {"  BL", "B'L"})
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES (?, 'X')"),
                {Valor(QString::fromLatin1(unidad).rightJustified(4))});
    }
    void consultaResponde(const QString &codigo)
    {
        VentanasConsulta::fijarFabricaLista(
            [this, codigo] { return std::make_unique<ListaDespacho>(codigo, vistas); });
    }
    InfoDespacho cargado(const QString &despacho, const QString &origen, const QString &aduana)
    {
        InfoDespacho d;
        d.Despacho = despacho;
        d.origen = origen;
        d.Aduana = aduana;
        d.Form_Load();
        return d;
    }
    QStringList vistas;
};

TEST_F(DialogosStock, DespachoModoVencimientoPorPerecedero)
{
    InfoDespacho d = cargado(QStringLiteral("  L1 "), QStringLiteral("AR"), QStringLiteral("perecedero"));
    EXPECT_TRUE(d.ModoVencimiento());
    EXPECT_EQ(d.LblNumero, QStringLiteral("Vencimiento"));
    EXPECT_FALSE(d.campo(QStringLiteral("origen")).Visible);
    EXPECT_FALSE(d.campo(QStringLiteral("ADUANA")).Visible);
    EXPECT_FALSE(d.CmdConsultarVisible);
    EXPECT_EQ(d.campo(QStringLiteral("Despacho")).MaxLength, 10);
    EXPECT_EQ(d.campo(QStringLiteral("Despacho")).Tag, QStringLiteral("FECHA"));
    EXPECT_EQ(d.campo(QStringLiteral("Despacho")).Text, QStringLiteral("L1"));
    // F5 does nothing in expiry mode.
    consultaResponde(QStringLiteral("CN"));
    EXPECT_FALSE(d.Form_KeyDown(116));
    EXPECT_TRUE(vistas.isEmpty());

    // Any text but a date is refused.
    DialogosDePrueba dialogos;
    for (const char *malo : {"L1", "", "31/02/2026", "2026-03-01", "1/1/26"}) {
        SCOPED_TRACE(malo);
        d.campo(QStringLiteral("Despacho")).Text = QString::fromLatin1(malo);
        dialogos->responder(vbOK);
        d.CmdAceptar_Click();
        EXPECT_FALSE(d.Oculto);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe completar la fecha de vencimiento"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención"));
    }
    d.campo(QStringLiteral("Despacho")).Text = QStringLiteral(" 15/03/2027 ");
    d.Form_KeyDown(113); // F2
    EXPECT_TRUE(d.Oculto);
    EXPECT_EQ(d.Despacho, QStringLiteral("15/03/2027"));
    EXPECT_EQ(d.origen, QString());
    EXPECT_EQ(d.Aduana, QString());
}

TEST_F(DialogosStock, DespachoCompletoRecortadoYOrigenes)
{
    InfoDespacho d = cargado(QStringLiteral(" D-1 "), QStringLiteral(" AR "), QStringLiteral(" Bs As "));
    EXPECT_FALSE(d.ModoVencimiento());
    EXPECT_EQ(d.LblNumero, QStringLiteral("Despacho Nro."));
    EXPECT_EQ(d.LblOrigen, QStringLiteral("Origen"));
    EXPECT_EQ(d.LblAduana, QStringLiteral("Aduana"));
    EXPECT_EQ(d.campo(QStringLiteral("Despacho")).MaxLength, 25);
    EXPECT_EQ(d.campo(QStringLiteral("Origen")).MaxLength, 4);
    EXPECT_EQ(d.LblDesc, QStringLiteral("ARGENTINA"));

    struct Caso {
        const char *origen, *despacho, *aduana;
        bool acepta;
        const char *descripcion;
    } casos[] = {
        {"", "D1", "A", false, "ARGENTINA"}, // an empty origin is not looked up: the description stays
        {"CN", "  ", "A", false, "CHINA"},
        {"CN", "D1", "", false, "CHINA"},
        {"O'BR", "D1", "A", true, "CON APOSTROFE"},
        {"ZZ", "D1", "A", true, ""}, // absent from v_ta_origen: accepted, no description
        {"' OR", "D1", "A", true, ""},
    };
    DialogosDePrueba dialogos;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.origen);
        d.Oculto = false;
        d.campo(QStringLiteral("Origen")).Text = QString::fromLatin1(c.origen);
        d.campo(QStringLiteral("Despacho")).Text = QString::fromLatin1(c.despacho);
        d.campo(QStringLiteral("Aduana")).Text = QString::fromLatin1(c.aduana);
        if (!c.acepta)
            dialogos->responder(vbOK);
        d.CmdAceptar_Click();
        EXPECT_EQ(d.Oculto, c.acepta);
        EXPECT_EQ(d.LblDesc, QString::fromLatin1(c.descripcion));
        if (!c.acepta) {
            EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe completar todos los campos"));
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención"));
        } else {
            EXPECT_EQ(d.origen, QString::fromLatin1(c.origen));
        }
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT IdOrigen FROM V_TA_Origen")).size(), 3);

    // "&Cancelar": three empty texts.
    InfoDespacho c = cargado(QStringLiteral("D"), QStringLiteral("AR"), QStringLiteral("X"));
    c.CmdCancelar_Click();
    EXPECT_TRUE(c.Oculto);
    EXPECT_EQ(c.Despacho + c.origen + c.Aduana, QString());
}

TEST_F(DialogosStock, DespachoConsultaDeOrigen)
{
    InfoDespacho d = cargado(QStringLiteral("D"), QStringLiteral("AR"), QStringLiteral("X"));
    consultaResponde(QStringLiteral(" CN "));
    EXPECT_TRUE(d.Form_KeyDown(116));
    EXPECT_EQ(d.campo(QStringLiteral("Origen")).Text, QStringLiteral("CN"));
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas.front().contains(u"v_ta_origen", Qt::CaseInsensitive)) << vistas.front().toStdString();
    // Left without a choice: the origin box is emptied.
    consultaResponde(QString());
    EXPECT_TRUE(d.CmdConsultar_Click());
    EXPECT_EQ(d.campo(QStringLiteral("Origen")).Text, QString());
}

TEST_F(DialogosStock, EquivalenciaUnidadAntesQueCuenta)
{
    struct Caso {
        const char *unidad, *equiv;
        const char *mensaje; // nullptr: accepted
    } casos[] = {
        {"ZZ", "", "La unidad de medida informada es incorrecta!!!"},
        {"", "3", "La unidad de medida informada es incorrecta!!!"},
        {"B'L", "abc", "La equivalencia informada es incorrecta!!!"},
        {" BL ", "", "La equivalencia informada es incorrecta!!!"},
        {"BL", "0", "La equivalencia informada es incorrecta!!!"},
        {"BL", "-3", "La equivalencia informada es incorrecta!!!"},
        {"BL", "3x", "La equivalencia informada es incorrecta!!!"},
        {" BL ", "2,5", nullptr},
        {"bl", "12", nullptr},
        {"B'L", "1.5", nullptr},
    };
    DialogosDePrueba dialogos;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.unidad) + "/" + c.equiv);
        PideEquivalencia p;
        p.txtUD = QString::fromLatin1(c.unidad);
        p.txtEquiv = QString::fromLatin1(c.equiv);
        if (c.mensaje)
            dialogos->responder(vbOK);
        EXPECT_TRUE(p.Form_KeyDown(13)); // Enter accepts as the button does
        EXPECT_EQ(p.Oculto, c.mensaje == nullptr);
        if (c.mensaje) {
            EXPECT_EQ(dialogos->ultimo().texto, QString::fromLatin1(c.mensaje));
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Usuario"));
            EXPECT_EQ(p.Equiv, QString());
        } else {
            // Returned as typed, blanks and all.
            EXPECT_EQ(p.UD, QString::fromLatin1(c.unidad));
            EXPECT_EQ(p.Equiv, QString::fromLatin1(c.equiv));
        }
    }
}

TEST_F(DialogosStock, EquivalenciaConsultaYCancelar)
{
    PideEquivalencia p;
    p.txtUD = QStringLiteral("BL");
    p.txtEquiv = QStringLiteral("4");
    consultaResponde(QStringLiteral(" CJ "));
    EXPECT_TRUE(p.Form_KeyDown(116));
    EXPECT_EQ(p.txtUD, QStringLiteral("CJ"));
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas.front().contains(u"V_TA_UNIDAD", Qt::CaseInsensitive)) << vistas.front().toStdString();
    consultaResponde(QString());
    p.CmdConsultar_Click();
    EXPECT_EQ(p.txtUD, QString());
    EXPECT_FALSE(p.Oculto);
    // Esc: two empty texts.
    p.UD = QStringLiteral("x");
    p.Equiv = QStringLiteral("y");
    EXPECT_TRUE(p.Form_KeyDown(27));
    EXPECT_TRUE(p.Oculto);
    EXPECT_EQ(p.UD + p.Equiv, QString());
}

} // namespace
