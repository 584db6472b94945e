// The renumbering form's accounting lookups on the company schema: the accounting-system type, the
// register type, the next entry number, the VAT accounts and the book's last number.
#include "renumbering/renumera_prueba.h"

#include "db/sentencia_texto.h"
#include "platform/ado/ado.h"
#include "platform/reloj.h"

namespace {

using namespace prueba;

class ConsultasRenumera : public ConRenumera {
protected:
    void linea(int mes, const Valor &periodo, const Valor &tipoReg, int numero)
    {
        db->gCnn().Execute(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, "
                                          "MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES "
                                          "('FC', '0001', '00000001', 'A', '1', ?, ?, ?, ?)"),
                           {Valor(mes), periodo, tipoReg, Valor(numero)});
    }
    void cuentasIva()
    {
        db->gCnn().Execute(QStringLiteral(
            "INSERT INTO TA_CUENTASIVA (CFI_IVARI, CFI_IVARI1, CFI_IVARI2, CFI_IVARI3, DFI_IVARI, "
            "DFI_IVARNI, "
            "DFI_IVAREC, DFI_IVACF, DFI_IVARM) VALUES (' C0 ', 'C1', 'C2', 'C3', 'D0', 'DNI', 'DREC', 'DCF', "
            "'DRM')"));
    }
    void libro(const char *sistema = "VENTAS")
    {
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, A_SUC_DEFAULT, "
                                          "A_ULTIMO_NRO, FechaHora_Modificacion) VALUES ('FC', 1, ?, 1, 10, "
                                          "'01/01/20 10:00')"),
                           {Valor(QString::fromLatin1(sistema))});
    }
    std::pair<QString, QString> ultimoYFecha()
    {
        const auto r = filas(QStringLiteral("SELECT A_ULTIMO_NRO, FechaHora_Modificacion FROM V_TA_CPTE"));
        return {r[0].value(QStringLiteral("A_ULTIMO_NRO")).textoNoNulo(),
                r[0].value(QStringLiteral("FECHAHORA_MODIFICACION")).textoNoNulo()};
    }
};

TEST_F(ConsultasRenumera, TipoDelSistemaContable)
{
    ajuste(QStringLiteral("EQU_FC"), QStringLiteral("  FCV  "));
    EXPECT_EQ(f->ObtieneEQCpteCont(QStringLiteral(" fc ")), u"FCV");
    // A type with a key that is not stored, and types without one.
    for (const char *tc : {"NC", "RM", "FPC", "TK", ""})
        EXPECT_TRUE(f->ObtieneEQCpteCont(QString::fromLatin1(tc)).isEmpty()) << tc;
}

TEST_F(ConsultasRenumera, TipoDeRegistro)
{
    db->gCnn().Execute(QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES "
                                      "('FCV', ' VT '), ('NCV', NULL), ('X''1', 'Q')"));
    EXPECT_EQ(f->ObtieneTipoRegCont(QStringLiteral("FCV")), u" VT ");
    EXPECT_EQ(f->ObtieneTipoRegCont(QStringLiteral("NCV")), u"");
    EXPECT_EQ(f->ObtieneTipoRegCont(QStringLiteral("ZZZ")), u"    ");
    EXPECT_EQ(f->ObtieneTipoRegCont(QStringLiteral("X'1")), u"Q");
}

TEST_F(ConsultasRenumera, ProximoNumeroDeAsiento)
{
    const QString rs = QString(QChar(0x00FF)) + QStringLiteral("RS");
    linea(3, Valor(2024), Valor("VT"), 41);
    linea(3, Valor(2024), Valor("VT"), 7);
    linea(3, Valor(2023), Valor("VT"), 90);
    linea(4, Valor(2024), Valor("VT"), 95);
    linea(3, Valor(2024), Valor(""), 11);
    linea(3, Valor(2024), Valor(rs), 12);
    linea(3, Valor(2024), Valor("RS"), 60);
    linea(3, Valor(2024), Valor::Null(), 70);
    EXPECT_EQ(f->UltimoNumeroAsiento(Valor("3"), Valor(" 2024 "), Valor("VT")), 42);
    EXPECT_EQ(f->UltimoNumeroAsiento(Valor("3"), Valor("2024"), Valor("    ")), 13);
    EXPECT_EQ(f->UltimoNumeroAsiento(Valor("3"), Valor("2024"), Valor("")), 13);
    EXPECT_EQ(f->UltimoNumeroAsiento(Valor("5"), Valor("2024"), Valor("VT")), 1);
    EXPECT_EQ(f->UltimoNumeroAsiento(Valor("3"), Valor("2024"), Valor("X' OR '1'='1")), 1);
}

TEST_F(ConsultasRenumera, CuentasDeIva)
{
    QString iva = QStringLiteral("antes"), rec = QStringLiteral("antes");
    // An empty table leaves them for every condition.
    for (std::int16_t c = 1; c <= 6; ++c) {
        f->ObtieneCuentaIVACF(c, iva, rec);
        f->ObtieneCuentaIVADF(c, iva, rec);
    }
    EXPECT_EQ(iva, u"antes");
    EXPECT_EQ(rec, u"antes");
    cuentasIva();
    const struct {
        std::int16_t condicion;
        const char *cf, *cfRec, *df, *dfRec;
    } casos[] = {{1, "C0", "", "D0", ""},  {2, "C0", "C1", "DNI", "DREC"},
                 {3, "C2", "", "DCF", ""}, {4, "", "", "DCF", ""},
                 {5, "C3", "", "DRM", ""}, {6, "antes", "antes", "antes", "antes"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.condicion);
        iva = rec = QStringLiteral("antes");
        f->ObtieneCuentaIVACF(c.condicion, iva, rec);
        EXPECT_EQ(iva, QString::fromLatin1(c.cf));
        EXPECT_EQ(rec, QString::fromLatin1(c.cfRec));
        iva = rec = QStringLiteral("antes");
        f->ObtieneCuentaIVADF(c.condicion, iva, rec);
        EXPECT_EQ(iva, QString::fromLatin1(c.df));
        EXPECT_EQ(rec, QString::fromLatin1(c.dfRec));
    }
}

TEST_F(ConsultasRenumera, UltimoNumeroDelTalonario)
{
    libro();
    Reloj::usarFalso(QDateTime(QDate(2025, 3, 4), QTime(9, 30)));
    const ADODB::Sentencia sinCambio{QStringLiteral("sin cambio"), {}};
    ADODB::Sentencia sql = sinCambio;
    // Statement mode: the update comes back with its values bound, the row stays.
    f->GrabaUltimoCpte(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("1"),
                       QStringLiteral("25"), QStringLiteral("A"), true, sql);
    EXPECT_EQ(sql.texto, u" UPDATE V_TA_CPTE SET A_ULTIMO_NRO = ? WHERE CODIGO = ? AND SISTEMA = ?");
    EXPECT_EQ(TextoSentencia(sql),
              u" UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 25 WHERE CODIGO = 'FC' AND SISTEMA = 'VENTAS'");
    const QString antes = ultimoYFecha().second;
    EXPECT_EQ(ultimoYFecha().first, u"10");
    // Another point of sale: nothing written, nothing shown.
    sql = sinCambio;
    f->GrabaUltimoCpte(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("0002"),
                       QStringLiteral("25"), QStringLiteral("A"), false, sql);
    EXPECT_EQ(ultimoYFecha().first, u"10");
    // A letter outside the books or a number that is not digits: nothing.
    f->GrabaUltimoCpte(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("1"),
                       QStringLiteral("25"), QStringLiteral("A_ULTIMO_NRO = 0, B"), false, sql);
    f->GrabaUltimoCpte(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("1"),
                       QStringLiteral("1; DELETE FROM V_TA_CPTE"), QStringLiteral("A"), false, sql);
    EXPECT_EQ(ultimoYFecha().first, u"10");
    EXPECT_EQ(sql.texto, u"sin cambio");
    // Direct mode: number and time.
    f->GrabaUltimoCpte(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("0001"),
                       QStringLiteral("25"), QStringLiteral("a"), false, sql);
    EXPECT_EQ(ultimoYFecha().first, u"25");
    EXPECT_NE(ultimoYFecha().second, antes);
    EXPECT_TRUE(ultimoYFecha().second.startsWith(u"04/03/")) << ultimoYFecha().second.toStdString();
    EXPECT_TRUE(ultimoYFecha().second.contains(u"09:30")) << ultimoYFecha().second.toStdString();
    EXPECT_EQ(sql.texto, u"sin cambio");
    Reloj::usarReal();
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(ConsultasRenumera, TalonarioInexistente)
{
    libro("COMPRAS");
    dialogos->responder(vbOK);
    ADODB::Sentencia sql{QStringLiteral("sin cambio"), {}};
    f->GrabaUltimoCpte(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("1"),
                       QStringLiteral("25"), QStringLiteral("A"), true, sql);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto,
              u"Error en grabación del Comprobante, no se ha encontrado el comprobante configurado");
    EXPECT_EQ(dialogos->vistos()[0].titulo, u"ATENCION");
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_EQ(sql.texto, u"sin cambio");
}

} // namespace
