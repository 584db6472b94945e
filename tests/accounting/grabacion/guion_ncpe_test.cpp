// The accounting script of a pending supplier note, on both engines: which lines are written and in
// what order, the header account on the first written one, the side of lines 2 to 12, the application
// group by side and state, change mode replacing the stored note, the accounts remembered for the next
// note, a second save appended, a missing register type, and values bound as typed.
#include "accounting/asiento_ncpe_prueba.h"

#include "platform/sql/sqldialecto_escrituras.h"

#include <gtest/gtest.h>

namespace {

// The columns of an INSERT with the values bound to them, upper-case names.
QHash<QString, Valor> columnas(const ADODB::Sentencia &s)
{
    QHash<QString, Valor> r;
    const auto e = SqlDialecto::leerEscrituras(s.texto);
    if (e.empty())
        return r;
    for (qsizetype i = 0; i < e[0].columnas.size(); ++i) {
        const auto &v = e[0].valores[i];
        r.insert(e[0].columnas[i].toUpper(), v.marca >= 0 ? s.valores[v.marca] : Valor(v.texto));
    }
    return r;
}

class GuionNCPE : public prueba::ConAsientoNCPE {
protected:
    void SetUp() override
    {
        ConAsientoNCPE::SetUp();
        for (const char *sql : {
                 "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CPR', 'Compras')",
                 "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NCPE', 'CPR')",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO, TIPOVISTA) VALUES ('P001', 'Molinos "
                 "O''Higgins', 0, 'PR')",
             })
            ejecutar(*db, QString::fromUtf8(sql));
        cargar();
        f->PrepararLado(QStringLiteral("P001"), QStringLiteral("D"));
        f->TC = QStringLiteral("NCPE");
        f->Tc_O = QStringLiteral("RM");
        f->Cpte_O = QStringLiteral("000300000041r");
        f->TasaIVA = QStringLiteral("21");
        f->UnegFac = QStringLiteral("'   2'");
        t("SUCURSAL") = QStringLiteral("0012");
        t("NUMERO") = QStringLiteral("00000041");
        t("LETRA") = QStringLiteral("A");
        t("FECHA") = QStringLiteral("10/03/2026");
        t("CONCEPTO") = QStringLiteral("Devolución O'Brien");
        t("Motivo") = QStringLiteral("null");
    }
    void linea(const char *n, const char *cuenta, const char *debe, const char *haber)
    {
        const QString l = QString::fromLatin1(n);
        f->PonerTexto(f->Indice(l), QString::fromUtf8(cuenta));
        f->PonerTexto(f->Indice(l + u'D'), QString::fromLatin1(debe));
        f->PonerTexto(f->Indice(l + u'H'), QString::fromLatin1(haber));
    }
    // The non-empty statements of the script.
    QList<ADODB::Sentencia> sentencias() const
    {
        QList<ADODB::Sentencia> r;
        for (const ADODB::Sentencia &s : f->SqlTemp)
            if (!s.texto.trimmed().isEmpty())
                r << s;
        return r;
    }
    QList<QHash<QString, Valor>> lineas() const
    {
        QList<QHash<QString, Valor>> r;
        for (const ADODB::Sentencia &s : sentencias())
            if (s.texto.startsWith(QLatin1String("INSERT INTO MV_ASIENTOS")))
                r << columnas(s);
        return r;
    }
    QStringList comienzos() const
    {
        QStringList r;
        for (const ADODB::Sentencia &s : sentencias())
            r << s.texto.section(u' ', 0, 2);
        return r;
    }
};

TEST_F(GuionNCPE, LineasEscritasYGrupoDeAplicacion)
{
    linea("1", "", "121", ""); // line 1 without its account: not written
    linea("2", "5.1.01", "", "100");
    linea("3", "1.1.05", "0", "");    // an account with amount 0: not written
    linea("4", "", "7", "");          // an amount without account: not written
    linea("5", "1.1.05", "30", "40"); // both amounts: the debit
    linea("12", "1.1.05", "", "21");
    f->ActualizarDatos();
    ASSERT_FALSE(f->HayError());
    const auto l = lineas();
    ASSERT_EQ(l.size(), 3);
    const QString cuentas[] = {QStringLiteral("5.1.01"), QStringLiteral("1.1.05"), QStringLiteral("1.1.05")};
    const QString lados[] = {QStringLiteral("H"), QStringLiteral("D"), QStringLiteral("H")};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(l[k][QStringLiteral("SECUENCIA")].CLng(), k + 1);
        EXPECT_EQ(l[k][QStringLiteral("CUENTA")].texto(), cuentas[k]);
        EXPECT_EQ(l[k][QStringLiteral("DEBE-HABER")].texto(), lados[k]);
        EXPECT_EQ(l[k][QStringLiteral("NUMERO")].texto(), QStringLiteral("@NNNNNN@"));
        EXPECT_EQ(l[k][QStringLiteral("NUMERO ASIENTO")].texto(), QStringLiteral("@AAAAAA@"));
        EXPECT_EQ(l[k][QStringLiteral("DETALLE")].texto(), QStringLiteral("Devolución O'Brien"));
        EXPECT_EQ(l[k][QStringLiteral("IDMOTIVO")].texto(), QStringLiteral("null"));
        EXPECT_EQ(l[k][QStringLiteral("UNEGOCIO")].texto(), QStringLiteral("   2"));
        EXPECT_TRUE(l[k][QStringLiteral("FECHA")].esFecha());
        EXPECT_EQ(l[k].contains(QStringLiteral("NROCAI")), k == 2);
        EXPECT_EQ(l[k].contains(QStringLiteral("CABCUENTA")), k == 0);
    }
    EXPECT_EQ(l[0][QStringLiteral("CABNOMBRE")].texto(), QStringLiteral("Molinos O'Higgins"));
    EXPECT_EQ(l[1][QStringLiteral("IMPORTE")].CCur(), Moneda(30));
    // The credit-side note: the hold of the origin's supplier lines, then its application (line 1's
    // amount, 0 as line 1 was not written), with both identifiers.
    EXPECT_EQ(comienzos().mid(3), (QStringList{QStringLiteral("UPDATE MV_ASIENTOS SET"),
                                               QStringLiteral("INSERT INTO MV_APLICACION")}));
    const auto a = columnas(sentencias().last());
    EXPECT_EQ(a[QStringLiteral("IMPORTE")].CCur(), Moneda());
    EXPECT_EQ(a[QStringLiteral("IDCOMPROBANTE")].texto(), QStringLiteral("0012@NNNNNN@A"));
    EXPECT_EQ(a[QStringLiteral("IDCOMPROBANTE_ORIGEN")].texto(), QStringLiteral("000300000041r"));
    EXPECT_EQ(a[QStringLiteral("LETRA_ORIGEN")].texto(), QStringLiteral("R"));
    // The members for the opener, the accounts for the next note.
    EXPECT_EQ(f->Nro, QStringLiteral("@NNNNNN@"));
    EXPECT_EQ(f->Suc, QStringLiteral("0012"));
    EXPECT_EQ(f->Mes, QStringLiteral("3"));
    EXPECT_EQ(f->Asiento, QStringLiteral(" 3")); // the next free number (1) plus 2
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("NCPE_2")), QStringLiteral("5.1.01"));
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("NCPE_12")), QStringLiteral("1.1.05"));
    // A second save appends a second script.
    const qsizetype antes = f->SqlTemp.size();
    f->ActualizarDatos();
    EXPECT_EQ(f->SqlTemp.size(), 2 * antes);
}

TEST_F(GuionNCPE, LadoYEstado)
{
    linea("1", "P001", "121", "");
    linea("2", "5.1.01", "", "121");
    // A debit-side note gets neither hold nor application.
    f->PrepararLado(QStringLiteral("P001"), QStringLiteral("h"));
    linea("1", "P001", "", "121");
    linea("2", "5.1.01", "121", "");
    f->ActualizarDatos();
    EXPECT_EQ(comienzos(), (QStringList{QStringLiteral("INSERT INTO MV_ASIENTOS"),
                                        QStringLiteral("INSERT INTO MV_ASIENTOS")}));
    // Change mode: the stored note replaced; state 4 skips the application and still releases.
    f->SqlTemp.clear();
    f->PrepararLado(QStringLiteral("P001"), QStringLiteral("D"));
    linea("1", "P001", "121", "");
    linea("2", "5.1.01", "", "121");
    f->setModificando(true);
    f->AstNumero = QStringLiteral("57");
    f->dpdEstadoNuevoListIndex = 4;
    f->ActualizarDatos();
    EXPECT_EQ(
        comienzos(),
        (QStringList{QStringLiteral("DELETE FROM MV_ASIENTOS"), QStringLiteral("DELETE FROM MV_APLICACION"),
                     QStringLiteral("INSERT INTO MV_ASIENTOS"), QStringLiteral("INSERT INTO MV_ASIENTOS"),
                     QStringLiteral("UPDATE MV_ASIENTOS SET")}));
    EXPECT_EQ(lineas()[0][QStringLiteral("NUMERO ASIENTO")].CLng(), 57);
    EXPECT_EQ(lineas()[0][QStringLiteral("ESTADO")].CLng(), 4);
    EXPECT_EQ(f->Asiento, QStringLiteral(" 57"));
    // State 3: one application row.
    f->SqlTemp.clear();
    f->dpdEstadoNuevoListIndex = 3;
    f->ActualizarDatos();
    EXPECT_EQ(comienzos().count(QStringLiteral("INSERT INTO MV_APLICACION")), 1);
}

TEST_F(GuionNCPE, SinTipoDeRegistro)
{
    ejecutar(*db, QStringLiteral("DELETE FROM MA_SUBDIARIOSCOMPROBANTES"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NCPE', '')"));
    linea("1", "P001", "121", "");
    f->SqlTemp = {ADODB::Sentencia{QStringLiteral("SELECT 1"), {}}};
    dialogos->responder(vbOK);
    QString grabar = QStringLiteral("GRABAR");
    f->ActualizarDatos();
    EXPECT_TRUE(f->HayError());
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
                       "configuración y vuelva a intentarlo"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención!!!"));
    EXPECT_EQ(f->SqlTemp.size(), 1);
    EXPECT_EQ(ventana.ocultada, 0);
    (void)grabar;
}

} // namespace
