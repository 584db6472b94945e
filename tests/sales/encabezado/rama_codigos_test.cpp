// The header code fields of the sales form, on the engine of this run: codes checked against their
// tables, the sale and purchase motives' accounts, the warehouse copied into the article lines.
#include "sales/encabezado/rama_codigos.h"

#include "document/grilla/grilla_flex.h"
#include "sales/comun/tipos_comprobante.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// Takes the code boxes of the sales header through their exit validation and looks at what each
// accepted or refused code leaves behind. SetUp loads two warehouses and two sale motives,
// installs the branches on v and points v at the fixture's own article grid. salir() then writes a
// text, runs v.CampoValida and returns the verdict, with the dialogs in mensajes. A warehouse
// accepted in the header can reach column 6 of the lines, while a motive is also checked by
// ValidaMotivoImputacion for accounts under the customer's VAT condition.
class RamaCodigos : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        f.ListIndex = 0;
        v.cfg = [](const QString &) { return QStringLiteral(" "); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        // v keeps a pointer to the grid, so what the warehouse branch writes can be read straight
        // from articulos.
        v.MSFlexGrid2 = &articulos;
        r = RamasCodigos::instalar(v);
        // Codes are stored right-aligned in four characters, so a typed 1 has to find the row '
        // 1'.
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', "
                                     "'CENTRAL'), ('   2', 'NORTE')"));
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_MotivoVta (IdMotivoVta, DESCRIPCION) VALUES ('   1', "
                                     "'VENTA'), ('   2', 'SERVICIO')"));
        // Three article lines and an empty row, each line in warehouse 5.
        articulos.setCols(8);
        // The loops here start at row 1: rows 1 to 3 get an article in column 0 and a warehouse in
        // column 6, and row 4 stays blank in both.
        articulos.setRows(5);
        for (int fila = 1; fila <= 3; ++fila) {
            articulos.setTextMatrix(fila, 0, QStringLiteral("A%1").arg(fila));
            articulos.setTextMatrix(fila, 6, QStringLiteral("5"));
        }
    }
    QString &campo(const char *dataField)
    {
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    // The dialogs are emptied after each exit, so mensajes.value(0) is the first message of the
    // latest one, or an empty text when nothing was shown.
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
    // Row 4 is included, so each expected list ends with an empty entry; it shows that the blank
    // row was given no warehouse.
    QStringList depositos() const
    {
        QStringList r_;
        for (int fila = 1; fila < articulos.Rows(); ++fila)
            r_ << articulos.TextMatrix(fila, 6);
        return r_;
    }

    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    GrillaFlex articulos;
    std::shared_ptr<RamasCodigos> r;
    QStringList mensajes;
    DialogosDePrueba dialogos;
};

TEST_F(RamaCodigos, DepositoCambiadoPasaALasLineasCargadas)
{
    const QStringList propios = {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("5"), QString()};
    // The first warehouse accepted after the form opens is not copied.
    EXPECT_TRUE(salir("IDDEPOSITO", QStringLiteral("1")));
    EXPECT_EQ(depositos(), propios);
    // This code differs from the one accepted before, and the change overwrites the 5 in the three
    // lines that have an article.
    EXPECT_TRUE(salir("IDDEPOSITO", QStringLiteral("2")));
    EXPECT_EQ(depositos(),
              (QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"), QString()}));
    EXPECT_EQ(r->estado.mUltimoDeposito, u"2");

    // A refused code leaves the last warehouse and the lines as they were.
    EXPECT_FALSE(salir("IDDEPOSITO", QStringLiteral("9")));
    EXPECT_EQ(r->estado.mUltimoDeposito, u"2");

    // The lines go back to 5 so that a copy of the header's warehouse would be noticed.
    for (int fila = 1; fila <= 3; ++fila)
        articulos.setTextMatrix(fila, 6, QStringLiteral("5"));
    // With this flag on, the header still accepts the change from 2 to 1, but the lines keep their
    // own warehouse.
    r->estado.mPideDepositoEnCptes = true;
    EXPECT_TRUE(salir("IDDEPOSITO", QStringLiteral("1")));
    EXPECT_EQ(depositos(), propios);
}

TEST_F(RamaCodigos, MotivoConCuentasParaLaCondicionDelCliente)
{
    // Motive 1 has accounts for VAT condition 1, motive 2 only for condition 4; purchase motive 3
    // for condition 1.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva) VALUES ('   1', '   1'), "
                            "('   2', '   4')"));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_TA_Input_Compras (IdMotivoCpra, CondIva) VALUES ('   3', '   1')"));
    campo("CONDICIONIVA") = QStringLiteral("1");
    // The last argument, false, chooses the sale side. The function takes the VAT condition from
    // f, which is why the box is filled before any exit.
    r->servicios.ValidaMotivoVenta = [this](const QString &motivo, QString &m) {
        return ValidaMotivoImputacion(motivo, m, f, false);
    };
    EXPECT_TRUE(salir("IdMotivoVta", QStringLiteral("1")));
    // Motive 2 exists in its own table, so the refusal comes from the accounts: its row is for
    // condition 4 and the customer has 1.
    EXPECT_FALSE(salir("IdMotivoVta", QStringLiteral("2")));
    EXPECT_EQ(mensajes.value(0),
              u"No se han informado Cuentas para asignar al Motivo de Venta especificado y la "
              u"condición de IVA Especificada... -Verifique las Tablas de Motivos de Venta! ");
    // An empty motive is refused only while the account code is empty too; once 4.1.01 is typed,
    // the same exit passes.
    EXPECT_FALSE(salir("IdMotivoVta", QString()));
    EXPECT_EQ(mensajes.value(0), u"Debe Informar el Motivo de Venta o el Codigo de Imputación");
    campo("CodigoImputacion") = QStringLiteral("4.1.01");
    EXPECT_TRUE(salir("IdMotivoVta", QString()));
    // A code missing from its table is refused before the accounts are looked at.
    EXPECT_FALSE(salir("IdMotivoVta", QStringLiteral("7")));
    EXPECT_TRUE(mensajes.value(0).startsWith(u"El Código informado para el Campo: "));
}

TEST_F(RamaCodigos, MotivoDeCompraEnElLadoProveedores)
{
    // Sale motive 1 and purchase motive 3 get accounts for the same condition, so each code is
    // good on one side only and a search in the wrong table would change the verdict.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_Input_Vadoza (IdMotivoVta, CondIva) VALUES ('   1', '   1')"));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_TA_Input_Compras (IdMotivoCpra, CondIva) VALUES ('   3', '   1')"));
    campo("CONDICIONIVA") = QStringLiteral(" 1 ");
    // Motive 3 passes for a supplier and fails on the sale side, while motive 1 fails for a
    // supplier. A motive of one blank counts as empty and gets the other message, as no account
    // code was typed.
    struct CasoMotivoCompra {
        const char *motivo, *condicion;
        bool proveedores, acepta;
        const char *mensaje;
    } casos[] = {
        {"3", "1", true, true, ""},
        {"1", "1", true, false,
         "No se han informado Cuentas para asignar al Motivo de Compra especificado y la condición de IVA "
         "Especificada... -Verifique las Tablas de Motivos de Compra! "},
        {"3", "1", false, false,
         "No se han informado Cuentas para asignar al Motivo de Venta especificado y la condición de IVA "
         "Especificada... -Verifique las Tablas de Motivos de Venta! "},
        {" ", "1", true, false, "Debe Informar el Motivo de Compra o el Codigo de Imputación"},
        // Values, never SQL: a quote in the motive or the condition finds nothing.
        {"3' OR '1'='1", "1", true, false,
         "No se han informado Cuentas para asignar al Motivo de Compra especificado y la condición de IVA "
         "Especificada... -Verifique las Tablas de Motivos de Compra! "},
        {"3", "1' OR '1'='1", true, false,
         "No se han informado Cuentas para asignar al Motivo de Compra especificado y la condición de IVA "
         "Especificada... -Verifique las Tablas de Motivos de Compra! "},
    };
    for (const CasoMotivoCompra &c : casos) {
        // The condition travels through the form and not as an argument, so it has to be written
        // before the call.
        campo("CONDICIONIVA") = QString::fromUtf8(c.condicion);
        QString mensaje;
        EXPECT_EQ(ValidaMotivoImputacion(QString::fromUtf8(c.motivo), mensaje, f, c.proveedores), c.acepta)
            << c.motivo << " " << c.condicion;
        // The function shows no dialog of its own that this test reads: the text comes back in
        // mensaje, which stays empty when the motive is accepted.
        EXPECT_EQ(mensaje, QString::fromUtf8(c.mensaje)) << c.motivo;
    }
}

TEST_F(RamaCodigos, TipoDeDocumentoYProvinciaSoloContraSuTabla)
{
    // Both boxes may be left empty; ZZ gets the message of an unknown code.
    EXPECT_TRUE(salir("DOCUMENTOTIPO", QString()));
    EXPECT_TRUE(salir("IDPROVINCIA", QString()));
    EXPECT_FALSE(salir("DOCUMENTOTIPO", QStringLiteral("ZZ")));
    EXPECT_TRUE(mensajes.value(0).startsWith(u"El Código informado para el Campo: "));
}

} // namespace
