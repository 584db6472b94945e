// Module ast: the tax and discount accounts of a sales (CuentaIVADF) or purchase (CuentaIVACF)
// document's entry, on the engine of this run: the motive row, the company's default row and the
// settings, each filling what the one before left blank.
#include "document/contabilidad/ast_cuentasiva.h"

#include "startup/ajustes_prueba.h"

#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using Columnas = std::initializer_list<std::pair<const char *, const char *>>;

// The outputs of either twin, by role.
struct Cuentas {
    QString iva, iva2, percIva, percIB, percGan, impInterno, descuento, itc;
};

class CuentasIva : public prueba::ConAjustes {
protected:
    // A row written straight into a table, its values as texts.
    void insertar(const char *tabla, Columnas columnas)
    {
        QStringList nombres, valores;
        for (const auto &[c, v] : columnas) {
            nombres << QLatin1String(c);
            valores << DB_Dll::SQLValue(Valor(QString::fromUtf8(v)));
        }
        ejecutar(*db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QLatin1String(tabla), nombres.join(u','), valores.join(u',')));
    }
    Cuentas ventas(std::int16_t condicion, const QString &motivo = QString())
    {
        Cuentas c{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
                  QString(),           QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
        ast::CuentaIVADF(condicion, c.iva, c.iva2, c.percIva, c.percIB, c.impInterno, c.descuento, motivo,
                         c.itc);
        return c;
    }
    Cuentas compras(std::int16_t condicion, const QString &motivo = QString())
    {
        Cuentas c{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
                  QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
        ast::CuentaIVACF(condicion, c.iva, c.iva2, c.impInterno, c.descuento, c.percIva, c.percIB, c.percGan,
                         motivo, c.itc);
        return c;
    }
};

TEST_F(CuentasIva, SinNadaConfigurado)
{
    // No default row and no motive: every account empty, and no setting read.
    fila(QStringLiteral("CuentaImpuestoInterno"), QStringLiteral("'5.1.09'"));
    fila(QStringLiteral("CuentaDesCuentosOtorgados"), QStringLiteral("'5.1.10'"));
    fila(QStringLiteral("CuentaDesCuentosRecibidos"), QStringLiteral("'5.1.11'"));
    for (const Cuentas &c : {ventas(1), compras(1)})
        for (const QString &v :
             {c.iva, c.iva2, c.percIva, c.percIB, c.percGan, c.impInterno, c.descuento, c.itc})
            EXPECT_EQ(v, QString());
    // A motive without a row for the condition is an empty motive.
    insertar("V_TA_Input_Vadoza", {{"IdMotivoVta", "   1"}, {"CondIva", "   4"}, {"DFI_IVARI", "2.1.01"}});
    EXPECT_EQ(ventas(1, QStringLiteral("1")).iva, QString());
    EXPECT_EQ(ventas(4, QStringLiteral(" 1")).iva, QStringLiteral("2.1.01"));
}

TEST_F(CuentasIva, VentasPorCondicion)
{
    insertar("TA_CUENTASIVA", {{"DFI_IVARI", " 2.1.01 "},
                               {"DFI_IVARNI", "2.1.02"},
                               {"DFI_IVACF", "2.1.03"},
                               {"DFI_IVARM", "2.1.04"},
                               {"DFI_IVAREC", "2.1.05"},
                               {"DFI_RETPERC", "2.1.06"},
                               {"V_DFI_PERCIB", "2.1.07"},
                               {"DFI_RETIBTOS", "2.1.08"},
                               {"V_DFI_IMPINT", "2.1.09"},
                               {"V_DFI_DESCUENTO", "5.1.01"}});
    // DFI_IVARI filled: every condition takes it, the condition columns serve no one.
    for (std::int16_t condicion : {1, 2, 3, 4, 5, 6, 7, 8}) {
        const Cuentas c = ventas(condicion);
        EXPECT_EQ(c.iva, QStringLiteral("2.1.01")) << condicion;
        EXPECT_EQ(c.iva2, QStringLiteral("2.1.05")) << condicion;
        EXPECT_EQ(c.percIva, QStringLiteral("2.1.06")) << condicion; // V_DFI_PERCIVA empty
        EXPECT_EQ(c.percIB, QStringLiteral("2.1.07")) << condicion;
        EXPECT_EQ(c.impInterno, QStringLiteral("2.1.09")) << condicion;
        EXPECT_EQ(c.itc, QStringLiteral("2.1.09")) << condicion;
        EXPECT_EQ(c.descuento, QStringLiteral("5.1.01")) << condicion;
    }
    // DFI_IVARI empty: the condition's own column, none for 1, 7 and 8.
    ejecutar(*db, QStringLiteral("UPDATE TA_CUENTASIVA SET DFI_IVARI = NULL"));
    const struct {
        std::int16_t condicion;
        const char *iva;
    } casos[] = {{1, ""},       {2, "2.1.02"}, {3, "2.1.03"}, {4, "2.1.03"}, {5, "2.1.04"},
                 {6, "2.1.02"}, {7, ""},       {8, ""},       {0, ""}};
    for (const auto &k : casos) {
        const Cuentas c = ventas(k.condicion);
        EXPECT_EQ(c.iva, QString::fromUtf8(k.iva)) << k.condicion;
        EXPECT_EQ(c.iva2, QStringLiteral("2.1.05")) << k.condicion;
    }
}

TEST_F(CuentasIva, VentasConMotivo)
{
    insertar("TA_CUENTASIVA",
             {{"DFI_IVARI", "2.1.01"}, {"DFI_IVAREC", "2.1.05"}, {"V_DFI_PERCIVA", "2.1.06"}});
    insertar("V_TA_Input_Vadoza", {{"IdMotivoVta", "   3"},
                                   {"CondIva", "   6"},
                                   {"DFI_IVARI", "2.2.01"},
                                   {"DFI_IVARNI", "2.2.02"},
                                   {"V_DFI_IMPITC", "2.2.03"},
                                   {"V_DFI_DESCUENTO", "5.2.01"}});
    insertar("V_TA_Input_Vadoza", {{"IdMotivoVta", "   3"}, {"CondIva", "   1"}, {"DFI_IVARI", "2.2.01"}});
    Cuentas c = ventas(6, QStringLiteral("3"));
    EXPECT_EQ(c.iva, QStringLiteral("2.2.02"));
    EXPECT_EQ(c.iva2, QStringLiteral("2.1.05")); // never from the motive
    EXPECT_EQ(c.percIva, QStringLiteral("2.1.06"));
    EXPECT_EQ(c.itc, QStringLiteral("2.2.03"));
    EXPECT_EQ(c.descuento, QStringLiteral("5.2.01"));
    // Missing settings: the internal-tax account and its ITC copy hold the setting's one blank, the
    // discount account is empty.
    EXPECT_EQ(c.impInterno, QStringLiteral(" "));
    c = ventas(1, QStringLiteral("   3"));
    EXPECT_EQ(c.iva, QStringLiteral("2.2.01"));
    EXPECT_EQ(c.impInterno, QStringLiteral(" "));
    EXPECT_EQ(c.itc, QStringLiteral(" "));
    EXPECT_EQ(c.descuento, QString());
    // With the settings.
    fila(QStringLiteral("CuentaImpuestoInterno"), QStringLiteral("'5.1.09'"));
    fila(QStringLiteral("CuentaDesCuentosOtorgados"), QStringLiteral("' 5.1.10 '"));
    c = ventas(1, QStringLiteral("3"));
    EXPECT_EQ(c.impInterno, QStringLiteral("5.1.09"));
    EXPECT_EQ(c.itc, QStringLiteral("5.1.09"));
    EXPECT_EQ(c.descuento, QStringLiteral("5.1.10"));
}

TEST_F(CuentasIva, ComprasPorCondicionYMotivo)
{
    insertar("TA_CUENTASIVA", {{"CFI_IVARI", "1.4.01"},
                               {"CFI_IVARI1", "1.4.02"},
                               {"CFI_IVARI3", "1.4.04"},
                               {"C_CFI_PERCIVA", "1.4.05"},
                               {"C_CFI_PERCIB", "1.4.06"},
                               {"C_CFI_PERCGAN", "1.4.07"}});
    const struct {
        std::int16_t condicion;
        const char *iva, *iva2;
    } casos[] = {{1, "1.4.01", ""}, {2, "1.4.01", "1.4.02"}, {3, "1.4.01", ""}, // CFI_IVARI2 empty
                 {5, "1.4.04", ""}, {6, "1.4.01", ""},       {8, "1.4.01", ""}, {0, "1.4.01", ""}};
    for (const auto &k : casos) {
        const Cuentas c = compras(k.condicion);
        EXPECT_EQ(c.iva, QString::fromUtf8(k.iva)) << k.condicion;
        EXPECT_EQ(c.iva2, QString::fromUtf8(k.iva2)) << k.condicion;
        EXPECT_EQ(c.percIva, QStringLiteral("1.4.05")) << k.condicion;
        EXPECT_EQ(c.percIB, QStringLiteral("1.4.06")) << k.condicion;
        EXPECT_EQ(c.percGan, QStringLiteral("1.4.07")) << k.condicion;
        // Missing settings: one blank, untrimmed, for both the internal-tax and discount accounts.
        EXPECT_EQ(c.impInterno, QStringLiteral(" ")) << k.condicion;
        EXPECT_EQ(c.itc, QStringLiteral(" ")) << k.condicion;
        EXPECT_EQ(c.descuento, QStringLiteral(" ")) << k.condicion;
    }
    // Condition 2 with a motive row whose CFI_IVARNI is empty: the default CFI_IVARI1; condition 4:
    // no second account although CFI_IVARI1 is filled.
    insertar(
        "V_TA_Input_Compras",
        {{"IdMotivoCpra", "   2"}, {"CondIva", "   2"}, {"CFI_IVARI", "1.5.01"}, {"C_CFI_IMPINT", "1.5.02"}});
    insertar("V_TA_Input_Compras", {{"IdMotivoCpra", "   2"}, {"CondIva", "   4"}, {"CFI_IVARNI", "1.5.03"}});
    Cuentas c = compras(2, QStringLiteral("2"));
    EXPECT_EQ(c.iva, QStringLiteral("1.5.01"));
    EXPECT_EQ(c.iva2, QStringLiteral("1.4.02"));
    EXPECT_EQ(c.impInterno, QStringLiteral("1.5.02"));
    EXPECT_EQ(c.itc, QStringLiteral("1.5.02")); // C_CFI_IMPITC empty: the motive's internal tax
    c = compras(4, QStringLiteral("2"));
    EXPECT_EQ(c.iva, QStringLiteral("1.4.01"));
    EXPECT_EQ(c.iva2, QString());
}

TEST_F(CuentasIva, ErrorDeLecturaAlDialogoDeDatos)
{
    // A default table without the columns the routines read.
    ejecutar(*db, QStringLiteral("DROP TABLE TA_CUENTASIVA"));
    ejecutar(*db, QStringLiteral("CREATE TABLE TA_CUENTASIVA (OTRA varchar(15) NULL)"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_CUENTASIVA (OTRA) VALUES ('1')"));
    for (const char *rutina : {"CuentaIVADF", "CuentaIVACF"}) {
        DialogosDePrueba dialogos;
        dialogos->responder(vbAbort);
        const Cuentas c = QLatin1String(rutina) == QLatin1String("CuentaIVADF") ? ventas(1) : compras(1);
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QLatin1String(rutina), Qt::CaseInsensitive))
            << dialogos->ultimo().titulo.toStdString();
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (")));
        EXPECT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(c.iva, QString());
    }
}

} // namespace

namespace {

// The withholding and discount accounts of receipts and payment orders.
class CuentasRetenciones : public CuentasIva {
protected:
    QStringList de(bool cobro)
    {
        QString iva = QStringLiteral("x"), ib = iva, gan = iva, dto = iva;
        ast::CuentasRetencionesCobrosPagos(iva, ib, gan, dto, cobro);
        return {iva, ib, gan, dto};
    }
};

TEST_F(CuentasRetenciones, PropiasRespaldosYAjustes)
{
    fila(QStringLiteral("CuentaDesCuentosOtorgados"), QStringLiteral("' 5.1.10 '"));
    fila(QStringLiteral("CuentaDesCuentosObtenidos"), QStringLiteral("'4.1.20'"));
    // No default row: three empty withholdings, and the payment orders' discount for both kinds.
    EXPECT_EQ(de(true), (QStringList{QString(), QString(), QString(), QStringLiteral("4.1.20")}));
    EXPECT_EQ(de(false), (QStringList{QString(), QString(), QString(), QStringLiteral("4.1.20")}));

    insertar("TA_CUENTASIVA", {{"CB_RETIVA", " 1.3.01 "},
                               {"CB_RETGAN", ""},
                               {"CB_RETIB", "1.3.03"},
                               {"CFI_RETPERC", "1.3.91"},
                               {"CFI_RETIGAN", "1.3.92"},
                               {"CFI_RETIBTOS", "1.3.93"},
                               {"PG_RETIB", "2.3.03"},
                               {"PG_DESCUENTO", "4.1.21"}});
    // A kind's own column, else its fall-back; the discount setting untrimmed.
    EXPECT_EQ(de(true), (QStringList{QStringLiteral("1.3.01"), QStringLiteral("1.3.03"),
                                     QStringLiteral("1.3.92"), QStringLiteral(" 5.1.10 ")}));
    EXPECT_EQ(de(false), (QStringList{QStringLiteral("1.3.91"), QStringLiteral("2.3.03"),
                                      QStringLiteral("1.3.92"), QStringLiteral("4.1.21")}));
    // Column and setting missing: the one blank a missing setting reads as, which is not empty.
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    ejecutar(*db, QStringLiteral("UPDATE TA_CUENTASIVA SET CFI_RETIGAN = NULL"));
    const QStringList sinAjuste = de(true);
    EXPECT_EQ(sinAjuste[2], QString());
    EXPECT_EQ(sinAjuste[3], QStringLiteral(" "));
}

} // namespace
