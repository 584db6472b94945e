// The delivery data dialog "Datos de Entrega" on the engine of this run: the driver looked up in
// MA_CHOFERES on leaving his box and on accept, the delivery date checked, the driver the setting
// demands, the lookups of the current box, and cancel keeping what was typed.
#include "lookup/formularios_consulta.h"
#include "platform/ui/botones_vb.h"
#include "sales/formulario/dialogos_grabar_ui.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/texto_guardable.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using D = Ventas::FrmDatosReparto;

class DatosRepartoPrueba : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MA_CHOFERES (codigo, apellido, Nombres) VALUES ('7', 'PEREZ', "
                                "'JUAN CARLOS'), ('8', 'GOMEZ', NULL)"));
        datos = std::make_shared<D>();
        datos->consultas.cfg = [this](const QString &clave) {
            return clave == u"CHOFER_OBLIGATORIO_REPARTO" ? obligatorio : QString();
        };
    }
    // The dialog as the caller opens it, with these texts written before.
    std::unique_ptr<FrmDatosRepartoVista> abrir(const QString &chofer = QString(),
                                                const QString &fecha = QString())
    {
        datos->TxtFields[D::Chofer] = chofer;
        datos->TxtFields[D::FechaEntrega] = fecha;
        return std::make_unique<FrmDatosRepartoVista>(datos);
    }
    void teclear(FrmDatosRepartoVista &v, int indice, const QString &texto, int tecla = 13)
    {
        v.TxtFields[std::size_t(indice)]->setText(texto);
        v.TxtFields_KeyDown(indice, tecla);
    }

    std::shared_ptr<D> datos;
    QString obligatorio;
};

TEST_F(DatosRepartoPrueba, ChoferBuscadoAlSalirDeSuCaja)
{
    auto v = abrir();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Datos de Entrega"));
    EXPECT_EQ(v->LblChofer->text(), QStringLiteral("..."));
    EXPECT_EQ(datos->Actual, D::Chofer); // the driver box first
    {
        DialogosDePrueba d;
        teclear(*v, D::Chofer, QStringLiteral("7"));
    }
    EXPECT_EQ(v->LblChofer->text(), QStringLiteral("PEREZ JUAN CARLOS"));
    EXPECT_EQ(datos->Actual, D::FechaEntrega);
    {
        DialogosDePrueba d;
        d->responder(vbOK);
        teclear(*v, D::Chofer, QStringLiteral("99"));
        EXPECT_EQ(d->ultimo().texto, QStringLiteral("El Chofer informado no Existe!!!"));
        EXPECT_EQ(d->ultimo().titulo, QStringLiteral("Aviso al operador..."));
        EXPECT_EQ(d->ultimo().icono, vbCritical);
    }
    EXPECT_TRUE(datos->lHayError);
    EXPECT_EQ(datos->Actual, D::Chofer); // the focus stays
    EXPECT_EQ(v->LblChofer->text(), QStringLiteral("PEREZ JUAN CARLOS"));
    {
        DialogosDePrueba d;
        teclear(*v, D::Chofer, QStringLiteral("8"));
        EXPECT_EQ(v->LblChofer->text(), QStringLiteral("GOMEZ "));
        teclear(*v, D::Chofer, QString());
        EXPECT_EQ(v->LblChofer->text(), QStringLiteral("..."));
        // A key that does not leave the field checks nothing.
        v->TxtFields[D::Chofer]->setText(QStringLiteral("99"));
        v->TxtFields_KeyDown(D::Chofer, 65);
    }
    EXPECT_FALSE(datos->lHayError);
}

TEST_F(DatosRepartoPrueba, FechaYChoferObligatorio)
{
    struct Caso {
        const char *fecha, *obligatorio, *mensajeEnter, *mensajeAceptar;
        bool acepta;
    };
    const Caso casos[] = {
        {"31/02/2024", "", "La Fecha Ingresada no es válida!!!", "Fecha Incorrecta", false},
        {"01/01/0001", "", "La Fecha Ingresada no es válida!!!", "Fecha Incorrecta", false},
        {"", "", nullptr, nullptr, true},
        {"10/03/2024", "si", nullptr, "Debe informar el chofer/reparto!", false},
        {"10/03/2024", "NO", nullptr, nullptr, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.fecha) + "/" + c.obligatorio);
        obligatorio = QString::fromLatin1(c.obligatorio);
        datos->Aceptar = false;
        auto v = abrir();
        QSignalSpy aceptado(v.get(), &QDialog::accepted);
        {
            DialogosDePrueba d;
            if (c.mensajeEnter)
                d->responder(vbOK);
            teclear(*v, D::FechaEntrega, QString::fromUtf8(c.fecha));
            if (c.mensajeEnter) {
                EXPECT_EQ(d->ultimo().texto, QString::fromUtf8(c.mensajeEnter));
            }
        }
        {
            DialogosDePrueba d;
            if (c.mensajeAceptar)
                d->responder(vbOK);
            v->CmdAceptar_Click();
            if (c.mensajeAceptar) {
                EXPECT_EQ(d->ultimo().texto, QString::fromUtf8(c.mensajeAceptar));
                EXPECT_EQ(d->ultimo().icono, vbInformation);
                EXPECT_EQ(d->ultimo().titulo, QString::fromUtf8(c.mensajeEnter ? "Atención" : "Aviso"));
            }
        }
        EXPECT_EQ(aceptado.count(), c.acepta ? 1 : 0);
        EXPECT_EQ(datos->Aceptar, c.acepta);
    }
}

// A driver typed and accepted with F2 at once is looked up as leaving his box does.
TEST_F(DatosRepartoPrueba, AceptarBuscaElChoferEscrito)
{
    auto v = abrir();
    QSignalSpy aceptado(v.get(), &QDialog::accepted);
    v->TxtFields[D::Chofer]->setText(QStringLiteral("99"));
    {
        DialogosDePrueba d;
        d->responder(vbOK);
        v->CmdAceptar_Click();
        EXPECT_EQ(d->ultimo().texto, QStringLiteral("El Chofer informado no Existe!!!"));
    }
    EXPECT_EQ(aceptado.count(), 0);
    EXPECT_FALSE(datos->Aceptar);
    v->TxtFields[D::Chofer]->setText(QStringLiteral("7"));
    {
        DialogosDePrueba d;
        v->CmdAceptar_Click();
    }
    EXPECT_EQ(aceptado.count(), 1);
    EXPECT_TRUE(datos->Aceptar);
}

TEST_F(DatosRepartoPrueba, ConsultasDeLaCajaActual)
{
    QStringList pedidos;
    QString respuesta = QStringLiteral(" 7 ");
    datos->consultas.Tabla = [&](const QString &tabla) {
        pedidos << tabla;
        return respuesta;
    };
    datos->consultas.Zona = [&] {
        pedidos << QStringLiteral("zona");
        return QStringLiteral("NORTE");
    };
    datos->consultas.PideFecha = [&] {
        pedidos << QStringLiteral("fecha");
        return QString();
    };
    // A driver written by the caller shows "..." until his box is left.
    auto v = abrir(QStringLiteral(" 8 "));
    EXPECT_EQ(v->TxtFields[D::Chofer]->text(), QStringLiteral("8"));
    EXPECT_EQ(v->LblChofer->text(), QStringLiteral("..."));
    {
        DialogosDePrueba d;
        v->CmdConsultar_Click(); // F5 at once: the driver box
    }
    EXPECT_EQ(v->TxtFields[D::Chofer]->text(), QStringLiteral("7"));
    EXPECT_EQ(v->LblChofer->text(), QStringLiteral("PEREZ JUAN CARLOS"));
    EXPECT_EQ(datos->Actual, D::FechaEntrega); // the simulated Enter moved on
    // A cancelled date prompt leaves the text and the focus.
    v->TxtFields[D::FechaEntrega]->setText(QStringLiteral("01/03/2024"));
    v->CmdConsultar_Click();
    EXPECT_EQ(v->TxtFields[D::FechaEntrega]->text(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(datos->Actual, D::FechaEntrega);
    // A place line has no lookup.
    datos->Actual = D::Lugar1;
    v->CmdConsultar_Click();
    datos->Actual = D::Zona;
    v->CmdConsultar_Click();
    EXPECT_EQ(v->TxtFields[D::Zona]->text(), QStringLiteral("NORTE"));
    EXPECT_EQ(pedidos,
              (QStringList{QStringLiteral("MA_CHOFERES"), QStringLiteral("fecha"), QStringLiteral("zona")}));
    // Cancelled: the fields as the operator left them.
    v->TxtFields[D::Lugar1]->setText(QStringLiteral("Calle 7 Nº 1020"));
    v->CmdCancelar_Click();
    EXPECT_FALSE(datos->Aceptar);
    EXPECT_EQ(datos->TxtFields[D::Lugar1], QStringLiteral("Calle 7 Nº 1020"));
    EXPECT_EQ(datos->TxtFields[D::Zona], QStringLiteral("NORTE"));
    EXPECT_EQ(datos->TxtFields[D::Chofer], QStringLiteral("7"));
}

// The list lookup, recorded: it answers the value given.
class ListaReparto : public FormularioConsultaLista {
public:
    ListaReparto(QStringList &vistas, QString valor) : m_vistas(vistas), m_valor(std::move(valor)) {}
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        m_vistas << sql;
        ValorDevuelto = m_valor;
        Valores = nuevaColeccion();
    }

private:
    QStringList &m_vistas;
    QString m_valor;
};

// Without lookups of its own the dialog asks the zones of the accounts and the drivers' table.
TEST_F(DatosRepartoPrueba, ZonasDeLasCuentasYChoferesDeSuTabla)
{
    QStringList vistas;
    QString valor = QStringLiteral("SUR");
    auto antes =
        VentanasConsulta::fijarFabricaLista([&] { return std::make_unique<ListaReparto>(vistas, valor); });
    datos->Actual = D::Zona;
    EXPECT_TRUE(datos->Consultar());
    EXPECT_EQ(datos->TxtFields[D::Zona], QStringLiteral("SUR"));
    valor = QStringLiteral("7");
    datos->Actual = D::Chofer;
    EXPECT_TRUE(datos->Consultar());
    EXPECT_EQ(datos->TxtFields[D::Chofer], QStringLiteral("7"));
    VentanasConsulta::fijarFabricaLista(std::move(antes));
    ASSERT_EQ(vistas.size(), 2);
    EXPECT_TRUE(vistas[0].contains(QStringLiteral("ma_cuentasadic"), Qt::CaseInsensitive))
        << vistas[0].toStdString();
    EXPECT_TRUE(vistas[1].contains(QStringLiteral("MA_CHOFERES"), Qt::CaseInsensitive))
        << vistas[1].toStdString();
}

TEST_F(DatosRepartoPrueba, LaFechaDeEntregaTomaSoloFechas)
{
    auto v = abrir();
    QTest::keyClicks(v->TxtFields[std::size_t(D::FechaEntrega)], QStringLiteral("10.3-24 z"));
    EXPECT_EQ(v->TxtFields[std::size_t(D::FechaEntrega)]->text(), QStringLiteral("10/3/24"));
}

} // namespace

namespace {

// A NUL or another control character in any box of the dialog is refused on leaving the box and
// on accept, with the one message of such texts.
TEST_F(DatosRepartoPrueba, UnCaracterDeControlSeRechazaEnCadaCaja)
{
    for (int i = 0; i < int(datos->TxtFields.size()); ++i) {
        SCOPED_TRACE(i);
        datos->TxtFields = {};
        datos->TxtFields[std::size_t(i)] = QStringLiteral("7") + QChar(u'\0');
        DialogosDePrueba d;
        d->responder(vbOK);
        datos->CampoValida(i);
        EXPECT_TRUE(datos->lHayError);
        EXPECT_EQ(d->ultimo().texto, ModGlobal::MensajeCaracterDeControl);
        d->responder(vbOK);
        EXPECT_FALSE(datos->CmdAceptar_Click());
        EXPECT_EQ(d->vistos().size(), 2);
        EXPECT_EQ(d->ultimo().texto, ModGlobal::MensajeCaracterDeControl);
        EXPECT_FALSE(datos->Aceptar);
    }
}

} // namespace
