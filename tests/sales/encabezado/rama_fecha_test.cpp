// The date, delivery trip and equipment fields of the sales header, on the engine of this run: the
// operating window and the date order against the accounting entries of the type and point of sale.
#include "sales/encabezado/rama_fecha.h"

#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// Each test gets a sales header on a fresh engine connection, with the date branch installed on
// its validation. A test puts text in a field, leaves it through salir or valida, and checks three
// things: the returned verdict, the messages shown and the state that the branch wrote. Settings,
// the server date and the period lookup are replaced here, so the outcome depends on the rows and
// values the test sets.
class RamaFecha : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")),
                   ItemTC(QStringLiteral("Presupuesto"), QStringLiteral("PR")),
                   ItemTC(QStringLiteral("Remito"), QStringLiteral("RM"))};
        f.ListIndex = 0;
        // A key absent from ajustes reads as one blank, not as an empty text. The lambda looks in
        // the map on every call, so a test can add or clear a setting after the branch is
        // installed.
        v.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        r = RamasFecha::instalar(v);
        // A fixed server date makes the replacement for an empty date predictable: 15/03/2025.
        r->servicios.FechaServidor = [] { return QDate(2025, 3, 15); };
        // The window covers the year 2025, so 02/01/2026 falls two days past its end.
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                          "'FECHAOPERDESDE', '01/01/2025'), ('DATOS', 'FECHAOPERHASTA', '31/12/2025')"));
        campo("SUCURSAL") = QStringLiteral("0001");
        // This is a global that the date check writes, so a value left by one test would otherwise
        // reach the next.
        ModGlobal::gPeriodo = 0;
    }
    QString &campo(const char *dataField)
    {
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    // Sets the text first and then runs the validation as if the user left the field. True means
    // that mHayError stayed off.
    bool salir(const char *dataField, const QString &texto)
    {
        campo(dataField) = texto;
        CampoTxtfields caja(f, f.IndiceCampo(QString::fromLatin1(dataField)));
        return valida(caja);
    }
    // The dialogs seen are copied to mensajes and then cleared, so mensajes holds what this one
    // call showed. Tests read it with value(0), which gives an empty text when nothing was shown,
    // and the comparison fails instead of reading out of range.
    bool valida(ControlValidado &control)
    {
        v.CampoValida(control);
        mensajes.clear();
        for (const auto &d : dialogos->vistos())
            mensajes << d.texto;
        dialogos->limpiar();
        return !f.mHayError;
    }
    // The amount goes into the statement without quotes, as a number, while the other three values
    // are quoted. The date is given as year-month-day, unlike the day/month/year text typed in the
    // field.
    void asiento(const char *tc, const char *sucursal, const char *fecha, const char *importe)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, FECHA, IMPORTE) VALUES ('%1', '%2', "
                                "'%3', %4)")
                     .arg(QString::fromLatin1(tc), QString::fromLatin1(sucursal), QString::fromLatin1(fecha),
                          QString::fromLatin1(importe)));
    }

    EstadoVentas f;
    bool carga = false;
    // Built from f and carga, so it must stay declared after both: members are initialized in
    // declaration order.
    ValidacionCampos v{f, carga};
    std::shared_ptr<RamasFecha> r;
    QHash<QString, QString> ajustes;
    QStringList mensajes;
    DialogosDePrueba dialogos;
};

TEST_F(RamaFecha, FechaVaciaOInvalidaYVentanaOperativa)
{
    EXPECT_FALSE(salir("FECHA", QString()));
    EXPECT_EQ(mensajes.value(0), u"Debe informar la fecha!!!");
    // The refusal still fills the field with the server date, so leaving it again with that text
    // passes and sets the operating date.
    EXPECT_EQ(campo("FECHA"), u"15/03/2025");
    EXPECT_TRUE(salir("FECHA", campo("FECHA")));
    EXPECT_EQ(gFechaOperativa, u"15/03/2025");

    // No such day, a year outside 1900-9999, a date with text after it.
    for (const char *texto : {"31/02/2025", "01/01/0001", "31/12/1899", "99/99/9999'; --"}) {
        EXPECT_FALSE(salir("FECHA", QString::fromLatin1(texto))) << texto;
        EXPECT_EQ(mensajes.value(0), u"La Fecha Ingresada no es válida!!!") << texto;
    }

    r->servicios.ObtienePeriodoEjercicio = [](const QString &) { return 2026; };
    EXPECT_FALSE(salir("FECHA", QStringLiteral("02/01/2026")));
    EXPECT_EQ(mensajes.value(0), u"La Fecha Ingresada no esta dentro del Rango Posible");
    // The period is updated even though the window refused the date.
    EXPECT_EQ(ModGlobal::gPeriodo, 2026);
    // An order (1) and a quotation (2) take the same date that the invoice at index 0 was refused.
    for (int tipo : {1, 2}) {
        f.ListIndex = tipo;
        EXPECT_TRUE(salir("FECHA", QStringLiteral("02/01/2026"))) << tipo;
        EXPECT_EQ(gFechaOperativa, u"02/01/2026");
    }
}

TEST_F(RamaFecha, FacturaNoAnteriorAlUltimoAsientoDeSuPuntoDeVenta)
{
    asiento("FC", "0001", "2025-03-10", "100");
    asiento("FC", "0001", "2025-03-20", "-5"); // only positive entries count
    // A later entry of another type must not move the limit. Of the three rows, the one of
    // 10/03/2025 is the limit for FC in 0001.
    asiento("NC", "0001", "2025-04-30", "100");
    EXPECT_FALSE(salir("FECHA", QStringLiteral("05/03/2025")));
    EXPECT_EQ(mensajes.value(0), u"La fecha del comprobante no puede ser menor a la ingresada en el "
                                 u"comprobante anterior (10/03/2025)");
    // The same day as the last entry is allowed; the check refuses earlier dates.
    EXPECT_TRUE(salir("FECHA", QStringLiteral("10/03/2025")));

    // No entry exists for this point of sale, so there is no date to compare with.
    campo("SUCURSAL") = QStringLiteral("2");
    EXPECT_TRUE(salir("FECHA", QStringLiteral("05/03/2025")));
    campo("SUCURSAL") = QStringLiteral("1");

    ajustes.insert(QStringLiteral("NOVALIDARFECHAFACTURA"), QStringLiteral("SI"));
    EXPECT_TRUE(salir("FECHA", QStringLiteral("05/03/2025")));
    ajustes.clear();

    // Changing an existing invoice is exempt from the order check.
    f.mModificacionFacturas = true;
    EXPECT_TRUE(salir("FECHA", QStringLiteral("05/03/2025")));
    f.mModificacionFacturas = false;

    f.ListIndex = 3; // a delivery note never runs the check
    EXPECT_TRUE(salir("FECHA", QStringLiteral("05/03/2025")));
    f.ListIndex = 0;

    // The list branch is installed on the same validation object, and its fiscal controller flag
    // lifts the check on the date field.
    auto condicion = RamasCondicionLista::instalar(v);
    condicion->estado.mEnControladorFiscal = true;
    EXPECT_TRUE(salir("FECHA", QStringLiteral("05/03/2025")));
}

TEST_F(RamaFecha, CambioDeFechaVaciaElSaldoGuardado)
{
    // The remembered date decides whether the stored balance still holds: 12/03 again keeps 1500,
    // while 13/03 replaces it with the "No Obtenido" mark and becomes the remembered date.
    r->estado.mFechaAnterior = QStringLiteral("12/03/2025");
    r->estado.mSaldoCliente = QStringLiteral("1500");
    EXPECT_TRUE(salir("FECHA", QStringLiteral("12/03/2025")));
    EXPECT_EQ(r->estado.mSaldoCliente, u"1500");
    EXPECT_TRUE(salir("FECHA", QStringLiteral("13/03/2025")));
    EXPECT_EQ(r->estado.mSaldoCliente, u"No Obtenido");
    EXPECT_EQ(r->estado.mFechaAnterior, u"13/03/2025");
}

TEST_F(RamaFecha, RepartoYEquipo)
{
    ControlSuelto reparto(QStringLiteral("txtReparto"), QStringLiteral("IDREPARTO"), QStringLiteral("77"));
    // The service has not been replaced yet, so this is the answer of the branch's default: trip
    // 77 is refused.
    EXPECT_FALSE(valida(reparto));
    EXPECT_EQ(mensajes.value(0), u"El reparto informado es inexistente o se encuentra finalizado!!!");
    r->servicios.ValidaReparto = [](const QString &t, QString &m, bool &e, std::int16_t &id) {
        // An empty trip is accepted without writing id, which is why mIdReparto still holds 12
        // after the field is cleared below.
        if (t.isEmpty())
            return true;
        if (t == u"12") {
            id = 12;
            return true;
        }
        e = true;
        m = QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!");
        return false;
    };
    reparto.texto = QStringLiteral("12");
    EXPECT_TRUE(valida(reparto));
    EXPECT_EQ(r->estado.mIdReparto, 12);
    reparto.texto.clear();
    EXPECT_TRUE(valida(reparto));
    EXPECT_EQ(r->estado.mIdReparto, 12);

    // The code is stored with two leading blanks, yet E7 typed without them must find it and bring
    // its description into LblDesc[6].
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION) VALUES ('  E7', 'Caldera')"));
    EXPECT_FALSE(salir("CodigoMant", QStringLiteral("E8")));
    EXPECT_EQ(mensajes.value(0), u"El código de equipo ingresado no existe!");
    EXPECT_TRUE(salir("CodigoMant", QStringLiteral("E7")));
    EXPECT_EQ(f.LblDesc[6], u"Caldera");
    EXPECT_TRUE(salir("CodigoMant", QString()));
    // Before the save only a reception requires its equipment; an invoice goes without one.
    f.mValidacionFinal = true;
    EXPECT_TRUE(salir("CodigoMant", QString()));
    f.CmbTC.push_back(ItemTC(QStringLiteral("Recepción de Equipo"), QStringLiteral("REC")));
    f.ListIndex = int(f.CmbTC.size()) - 1;
    EXPECT_FALSE(salir("CodigoMant", QString()));
    EXPECT_EQ(mensajes.value(0), u"Debe informar el código de equipo");
    f.mValidacionFinal = false;

    EXPECT_TRUE(salir("CodigoPostal", QString()));
}

} // namespace
