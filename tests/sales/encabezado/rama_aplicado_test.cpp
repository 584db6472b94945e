// The applied-document fields of the sales header: the key written in full, the applied invoice
// checked on a note, the boxes emptied without a number.
#include "sales/encabezado/rama_aplicado.h"

#include "sales/comun/tipos_comprobante.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// Runs the exit validation of the applied-document boxes on a form state f, with the invoice
// lookup replaced by a lambda that knows a single key. salir() writes a text into a box, sends it
// through v.CampoValida and collects the dialogs shown. The tests then read the verdict, the text
// left in the box and the keys gathered in consultadas. SetUp leaves a credit note whose applied
// key is 1 and 734, still unpadded, and the tests vary the type, the label or one box from there.
class RamaAplicado : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        f.CmbTC = {ItemTC(QStringLiteral("Nota de Crédito"), QStringLiteral("NC")),
                   ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        f.ListIndex = 0;
        // With this label the note's key is looked up as an invoice; a test that sets RM instead
        // sees no lookup.
        f.lblTC = QStringLiteral("...");
        v.cfg = [](const QString &) { return QStringLiteral(" "); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        r = RamasAplicado::instalar(v);
        // The invoices on file: 0001 00000734 A.
        r->servicios.ValidacionesFactura = [this](QString &m, const QString &suc, const QString &nro,
                                                  const QString &letra, ADODB::Recordset &, bool) {
            // The key is recorded before the verdict, so refused lookups count too.
            consultadas << suc + nro + letra;
            if (suc + nro + letra != u"000100000734A") {
                // A refusal needs both the flag and the text in m; a key on file leaves the two
                // untouched.
                f.mHayError = true;
                m = QStringLiteral("La Factura Informada no Existe!!!");
            }
        };
        campo("AP_SUCURSAL") = QStringLiteral("1");
        campo("AP_NUMERO") = QStringLiteral("734");
    }
    // Returns a reference into the form state, so assigning to it is the same as typing in the
    // box. at() throws if the field name gives an index outside the array.
    QString &campo(const char *dataField)
    {
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    // mensajes holds the dialogs of the last exit alone. The error flag is not reset here, so an
    // accepted exit after a refused one relies on CampoValida clearing it.
    bool salir(const char *dataField, const QString &texto)
    {
        campo(dataField) = texto;
        CampoTxtfields caja(f, f.IndiceCampo(QString::fromLatin1(dataField)));
        v.CampoValida(caja);
        mensajes.clear();
        for (const auto &d : dialogos->vistos())
            mensajes << d.texto;
        dialogos->limpiar();
        return !f.mHayError;
    }

    EstadoVentas f;
    bool carga = false;
    // Built from f and carga, which therefore have to be declared before it.
    ValidacionCampos v{f, carga};
    std::shared_ptr<RamasAplicado> r;
    QStringList consultadas, mensajes;
    DialogosDePrueba dialogos;
};

TEST_F(RamaAplicado, ClaveConSusCifras)
{
    EXPECT_TRUE(salir("AP_NUMERO", QStringLiteral("734")));
    EXPECT_EQ(campo("AP_NUMERO"), u"00000734");
    EXPECT_TRUE(salir("AP_SUCURSAL", QStringLiteral("1")));
    EXPECT_EQ(campo("AP_SUCURSAL"), u"0001");
    // An empty number stays empty and is not padded to 00000000.
    EXPECT_TRUE(salir("AP_NUMERO", QString()));
    EXPECT_EQ(campo("AP_NUMERO"), u"");
}

// An applied key is a document key of its form or nothing: any other text is refused with the
// field's message and left as typed.
TEST_F(RamaAplicado, UnaClaveQueNoEsDeComprobanteSeRechaza)
{
    // The limits are crossed by one: 12345 has five digits against four, 123456789 has nine
    // against eight, and AB has two letters against one.
    const struct {
        const char *campo, *texto, *mensaje;
    } casos[] = {
        {"AP_SUCURSAL", "0'01", "El punto de venta del comprobante aplicado es un número de hasta 4 cifras"},
        {"AP_SUCURSAL", "12345", "El punto de venta del comprobante aplicado es un número de hasta 4 cifras"},
        {"AP_SUCURSAL", "-1", "El punto de venta del comprobante aplicado es un número de hasta 4 cifras"},
        {"AP_NUMERO", "1; DROP", "El número del comprobante aplicado es un número de hasta 8 cifras"},
        {"AP_NUMERO", "x1", "El número del comprobante aplicado es un número de hasta 8 cifras"},
        {"AP_NUMERO", "123456789", "El número del comprobante aplicado es un número de hasta 8 cifras"},
        {"AP_LETRA", "\\", "La letra del comprobante aplicado es una sola letra"},
        {"AP_LETRA", "AB", "La letra del comprobante aplicado es una sola letra"},
        {"AP_LETRA", "1", "La letra del comprobante aplicado es una sola letra"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.texto);
        const QString texto = QString::fromUtf8(k.texto);
        EXPECT_FALSE(salir(k.campo, texto));
        EXPECT_EQ(mensajes, QStringList{QString::fromUtf8(k.mensaje)});
        EXPECT_EQ(campo(k.campo), texto);
    }
    // The refused letters did not reach the lookup, although the header is a note that applies an
    // invoice.
    EXPECT_TRUE(consultadas.isEmpty());
    EXPECT_TRUE(salir("AP_SUCURSAL", QStringLiteral("0001")));
    // Blanks around the digits do not count towards the eight.
    EXPECT_TRUE(salir("AP_NUMERO", QStringLiteral(" 00000734 ")));
    EXPECT_EQ(campo("AP_NUMERO"), u"00000734");
    EXPECT_TRUE(salir("AP_LETRA", QStringLiteral("A")));
}

TEST_F(RamaAplicado, LaNotaValidaLaFacturaAplicada)
{
    EXPECT_TRUE(salir("AP_LETRA", QStringLiteral("A")));
    // The boxes held 1 and 734, so the key was filled to four and eight digits before the lookup.
    EXPECT_EQ(consultadas, QStringList{QStringLiteral("000100000734A")});
    EXPECT_FALSE(salir("AP_LETRA", QStringLiteral("B")));
    EXPECT_EQ(mensajes.value(0), u"La Factura Informada no Existe!!!");

    // A note that applies a delivery note: the key is not checked.
    f.lblTC = QStringLiteral("RM");
    EXPECT_TRUE(salir("AP_LETRA", QStringLiteral("B")));
    EXPECT_EQ(consultadas.size(), 2);

    // An invoice: nothing to do, whatever the key.
    f.lblTC = QStringLiteral("...");
    f.ListIndex = 1;
    EXPECT_TRUE(salir("AP_LETRA", QStringLiteral("B")));
    EXPECT_EQ(consultadas.size(), 2);
}

TEST_F(RamaAplicado, SinNumeroVaciaLasTresCajas)
{
    // A number of 0 counts as no number: the point of sale 1 and the letter A just typed are
    // erased with it, and the exit is still accepted.
    campo("AP_NUMERO") = QStringLiteral("0");
    EXPECT_TRUE(salir("AP_LETRA", QStringLiteral("A")));
    EXPECT_EQ(campo("AP_SUCURSAL"), u"");
    EXPECT_EQ(campo("AP_NUMERO"), u"");
    EXPECT_EQ(campo("AP_LETRA"), u"");
    EXPECT_TRUE(consultadas.isEmpty());
}

} // namespace
