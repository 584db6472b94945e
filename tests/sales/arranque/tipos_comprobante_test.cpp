// The document types of the sales form: the list of each launch mode, the default choice, FNTC of an
// item code, the choosers and the middle caption; the database source on both engines.
#include "sales/comun/tipos_comprobante.h"

#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QSet>

namespace {

using namespace Ventas;

// A database of types: which are defined, which have letters, the further sales types; settings as
// a table (missing keys read as one blank).
struct Tipos {
    // Codes that count as defined. The tests remove FC from this set or add to the next one to see
    // which items of the list depend on it.
    QSet<QString> definidos{QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("ND"),
                            QStringLiteral("RM")};
    // Codes that count as having letters. NP, PR and FP are offered in the general list although
    // they are not in definidos.
    QSet<QString> conLetras{QStringLiteral("NP"), QStringLiteral("PR"), QStringLiteral("FP")};
    // Pairs of code and description, in that order, in the order the source hands them over.
    std::vector<std::pair<QString, QString>> base;
    QHash<QString, QString> ajustes;

    // The functions returned hold a pointer to this object, not copies of its tables. The Tipos
    // must outlive them, and a later change to its tables is seen through them.
    FuenteTipos fuente() const
    {
        FuenteTipos f;
        f.definido = [this](const QString &tc) { return definidos.contains(tc); };
        f.tieneLetras = [this](const QString &tc) { return conLetras.contains(tc); };
        f.tiposBase = [this] { return base; };
        f.cfg = [this](const QString &clave) { return ajustes.value(clave, QStringLiteral(" ")); };
        return f;
    }
};

QStringList L(std::initializer_list<const char *> textos)
{
    QStringList r;
    for (const char *t : textos)
        r << QLatin1String(t);
    return r;
}

// Keeps the order and the repeated codes, so that a comparison checks the place of each item as
// well.
QStringList codigos(const QStringList &items)
{
    QStringList r;
    for (const auto &i : items)
        r << CodigoDeItem(i);
    return r;
}

// Builds the whole list in its two steps: the items of the launch mode first, then tickets and
// electronic types added at the end. The flags go by reference, so the same b serves both calls
// and, afterwards, the caller.
QStringList lista(const Tipos &t, BanderasLanzamiento &b, const ContextoTipos &c = {})
{
    QStringList l = ListaTiposModo(b, c, t.fuente());
    AgregaTiposTicketYElectronicos(l, b, c, t.fuente());
    return l;
}

TEST(ListaTipos, ListaGeneralConTiposDeLaBase)
{
    Tipos t;
    // Only XY may be added from these three: "cb" and " TK " must be left out whatever their case
    // or blanks, and the description of XY must lose its outer blanks.
    t.base = {{QStringLiteral("XY"), QStringLiteral(" Otro tipo ")},
              {QStringLiteral("cb"), QStringLiteral("Cbte")},
              {QStringLiteral(" TK "), QStringLiteral("Ticket")}};
    BanderasLanzamiento b;
    ContextoTipos c;
    c.gUsaFacturaProforma = true;
    const QStringList l = lista(t, b, c);
    // FC appears twice on purpose: the second, at index 9, is the invoice on account and order,
    // which has the same code under another description.
    EXPECT_EQ(codigos(l), (L({"FC", "FC-C", "NC", "ND", "RM", "RM-O", "NP", "PR", "FP", "FC", "XY"})));
    EXPECT_EQ(l.first(), QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("Otro tipo") + QString(30, QLatin1Char(' '))));
    // 9 characters of "Otro tipo", 30 blanks and a code four wide make 43. The built-in "Factura"
    // item ends right after its two-letter code, so readers of the code must cope with both forms.
    EXPECT_EQ(l.last().size(), 9 + 30 + 4);
    EXPECT_TRUE(l[9].startsWith(QStringLiteral("Factura por Cuenta y Orden")));
}

TEST(ListaTipos, SinFacturaDefinidaNingunItemDeFactura)
{
    Tipos t;
    t.definidos.remove(QStringLiteral("FC"));
    // Both settings are on, yet no FC variant may appear: the FC items all depend on FC being
    // defined.
    t.ajustes = {{QStringLiteral("UsaFacturaProformaAnticipo"), QStringLiteral("SI")},
                 {QStringLiteral("UsaFacturaYRemito"), QStringLiteral("SI")}};
    BanderasLanzamiento b;
    const QStringList c = codigos(lista(t, b));
    for (const char *fc : {"FC", "FC-C", "FC-A", "FC-R"})
        EXPECT_FALSE(c.contains(QLatin1String(fc))) << fc;
    EXPECT_EQ(c.first(), QStringLiteral("NC"));
}

TEST(ListaTipos, ModosDeLanzamiento)
{
    Tipos t;
    // Letters for TK together with the fiscal printer below make tickets possible, so a mode that
    // lists none leaves them out by its own rule.
    t.conLetras << QStringLiteral("TK");
    t.ajustes = {{QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")}};
    ContextoTipos fiscal;
    fiscal.mTieneImpresoraFiscal = true;

    auto b = BanderasDeLanzamiento(QStringLiteral("RemitoTransferencia"));
    // One item only, although the printer, the TK letters and the electronic setting are all
    // present.
    EXPECT_EQ(lista(t, b, fiscal), QStringList{ItemTC(QStringLiteral("Remito"), QStringLiteral("RM"))});
    EXPECT_TRUE(b.mSoloNotasPedidoCD);

    b = BanderasDeLanzamiento(QStringLiteral("DebitosProveedores"));
    // The supplier debit mode adds the electronic debit note but no ticket.
    EXPECT_EQ(lista(t, b, fiscal),
              (QStringList{ItemTC(QStringLiteral("Debito al Proveedor"), QStringLiteral("ND")),
                           ItemTC(QString::fromUtf8("E-Nota de Débito"), QStringLiteral("END"))}));

    b = BanderasDeLanzamiento(QStringLiteral("SoloNotasPedidoCD"));
    EXPECT_EQ(codigos(lista(t, b, fiscal)), (L({"NP", "TK"})));

    // The order-note mode without letters for NP offers nothing.
    t.conLetras.remove(QStringLiteral("NP"));
    b = BanderasDeLanzamiento(QStringLiteral("SoloNotasPedido"));
    // Without NP the ticket is not offered alone either: the list is empty, and the initial choice
    // must then be -1, not 0.
    const QStringList vacia = lista(t, b, fiscal);
    EXPECT_TRUE(vacia.isEmpty());
    EXPECT_EQ(SeleccionInicialTC(vacia, b, fiscal, t.fuente()), -1);

    // The separate sales executable never offers tickets.
    ContextoTipos aparte = fiscal;
    // A copy that still has the printer, so the absence of TK is checked where a printer alone
    // would speak for offering it.
    aparte.ejecutableVentasAparte = true;
    // Default flags mean no special mode, that is, the general list.
    b = {};
    EXPECT_FALSE(codigos(lista(t, b, aparte)).contains(QStringLiteral("TK")));
}

TEST(ListaTipos, ElectronicosMiPymeConPuntoDeVenta)
{
    Tipos t;
    // The setting is in lower case here and must still count as on.
    t.ajustes = {{QStringLiteral("USAFCELECTRONICA"), QStringLiteral("si")},
                 {QStringLiteral("PV_eFacturaCredito"), QStringLiteral("0005")}};
    BanderasLanzamiento b;
    const QStringList c = codigos(lista(t, b));
    // Only the last six are compared, since the general items come before them. The three
    // electronic types come first, then the same three with a final E.
    EXPECT_EQ(c.mid(c.size() - 6), (L({"EFC", "END", "ENC", "EFCE", "ENDE", "ENCE"})));
}

TEST(SeleccionInicial, PrimeroFacturaContado)
{
    Tipos t;
    t.ajustes = {{QStringLiteral("PrimeroFacturaContado"), QStringLiteral("SI")}};
    t.conLetras << QStringLiteral("TKFC");
    BanderasLanzamiento b;
    ContextoTipos c;
    QStringList l = lista(t, b, c);
    // Index 1 is FC-C, which follows FC at the head of the general list.
    EXPECT_EQ(SeleccionInicialTC(l, b, c, t.fuente()), 1);

    // A fiscal printer, TK without letters: the last "Ticket Factura".
    c.mTieneImpresoraFiscal = true;
    // The list is built again because the context changed; an index is only valid for the list it
    // was computed on.
    l = lista(t, b, c);
    EXPECT_EQ(CodigoDeItem(l[SeleccionInicialTC(l, b, c, t.fuente())]), QStringLiteral("TKFC"));

    // Without the setting: the first item.
    t.ajustes.clear();
    // The same list and context as above, so the change of choice comes from the setting alone.
    EXPECT_EQ(SeleccionInicialTC(l, b, c, t.fuente()), 0);
}

TEST(FNTC, CodigoBaseYBanderas)
{
    // The description is a fixed "X": the result has to come from the code at the end of the item.
    const auto item = [](const char *codigo) { return ItemTC(QStringLiteral("X"), QLatin1String(codigo)); };
    auto t = TipoDeItem(item("efc"));
    EXPECT_EQ(t.base, QStringLiteral("FC"));
    EXPECT_TRUE(t.gEsCpteElectronico);
    EXPECT_FALSE(t.gEsCpteMiPyme);

    // EFCE reduces to FC like EFC, but the two flags swap: this one is MiPyme and not electronic,
    // the one above the reverse.
    t = TipoDeItem(item("EFCE"), true);
    EXPECT_EQ(t.base, QStringLiteral("FC"));
    EXPECT_FALSE(t.gEsCpteElectronico);
    EXPECT_TRUE(t.gEsCpteMiPyme);

    t = TipoDeItem(item("RM-C"));
    EXPECT_EQ(t.base, QStringLiteral("RM"));
    EXPECT_TRUE(t.mEsRemitoProformaContado);
    EXPECT_TRUE(t.sucursal9999);

    t = TipoDeItem(item("RM-O"));
    EXPECT_TRUE(t.mRemitoTR);
    EXPECT_TRUE(t.mSoloRemitos);

    // A ticket keeps TK as its base code and still counts as a cash invoice.
    t = TipoDeItem(item("TK"));
    EXPECT_EQ(t.base, QStringLiteral("TK"));
    EXPECT_TRUE(t.mEsFacturaContado);

    // A suffix after a dash is dropped, as in FC-R to FC, and the electronic codes lose their E at
    // both ends, as in "ende" to ND. Codes that only look alike stay whole: NCFP has no dash, and
    // FCE has no leading E.
    const struct {
        const char *codigo, *base;
    } casos[] = {{"FC-R", "FC"}, {"RM-F", "RM"}, {"FC-A", "FC"}, {"NCFP", "NCFP"}, {"FP-C", "FP"},
                 {"ende", "ND"}, {"ENCE", "NC"}, {"REC", "REC"}, {"OT", "OT"},     {"FCE", "FCE"}};
    for (const auto &c : casos)
        EXPECT_EQ(TipoDeItem(item(c.codigo)).base, QLatin1String(c.base)) << c.codigo;

    // An unknown code: every flag cleared.
    EXPECT_TRUE(TipoDeItem(item("OT")) == (TipoBase{QStringLiteral("OT")}));
}

TEST(ElegirTipo, IndiceYDefectoDeLaComputadora)
{
    const QStringList l{ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                        ItemTC(QStringLiteral("E-Factura"), QStringLiteral("EFC"))};
    EXPECT_EQ(ObtieneIndexTC(l, QStringLiteral(" efc ")), 1);
    // An empty or unknown code also gives 0, so a result of 0 does not prove that the code was
    // found.
    EXPECT_EQ(ObtieneIndexTC(l, QString()), 0);
    EXPECT_EQ(ObtieneIndexTC(l, QStringLiteral("ZZ")), 0);

    QHash<QString, QString> a{{QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")}};
    const auto cfg = [&a](const QString &k) { return a.value(k, QStringLiteral(" ")); };
    EXPECT_EQ(ClaveCpteDefault(QStringLiteral("caja1")), QStringLiteral("CAJA1_CUVX_CPTE_PC"));
    // With no entry for this computer and electronic invoicing on, the default is "eFC". Its
    // lower-case e does no harm, because ObtieneIndexTC ignores case.
    EXPECT_EQ(CodigoCpteDefault(cfg, QStringLiteral("caja1")), QStringLiteral("eFC"));
    // cfg holds a reference to the table, so the new entry is seen at once and beats the
    // electronic default.
    a.insert(QStringLiteral("CAJA1_CUVX_CPTE_PC"), QStringLiteral("FP"));
    EXPECT_EQ(CodigoCpteDefault(cfg, QStringLiteral("caja1")), QStringLiteral("FP"));
}

TEST(MensajeMedio, ColoresSegunElParametro)
{
    EXPECT_FALSE(MensajeMedio(QStringLiteral("x"), false, QStringLiteral("FP")).visible);
    auto m = MensajeMedio(QStringLiteral("Cl"), true, QString());
    EXPECT_EQ(m.caption, QStringLiteral("  Cl"));
    m = MensajeMedio(QStringLiteral("Cl"), true, QStringLiteral("FacturaElectronica"));
    EXPECT_EQ(m.caption, QStringLiteral(" ELECTRONICA Cl"));
    // The parameter contains both words; FP wins and the caption reads PROFORMA, not ELECTRONICA.
    m = MensajeMedio(QStringLiteral("Cl"), true, QStringLiteral("FacturaElectronica FP"));
    EXPECT_EQ(m.caption, QStringLiteral(" PROFORMA Cl"));
    EXPECT_EQ(m.fondo, 0x000000u);
    EXPECT_EQ(m.letra, 0xFFFFFFu);
}

// The program's source on the main connection: the view of the types, their letters and the further
// sales types.
class TiposEnBase : public prueba::ConEsquema {
protected:
    // Adds one type to the view's data. A null letras is stored as NULL, not as an empty text. The
    // texts go into the statement as they are, so they must not contain quotes.
    void tipo(const char *codigo, const char *descripcion, const char *sistema, const char *dh,
              const char *letras)
    {
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, DEBEHABER, "
                           "LETRAS) VALUES ('%1', 1, '%2', '%3', '%4', %5)")
                .arg(QLatin1String(codigo), QLatin1String(descripcion), QLatin1String(sistema),
                     QLatin1String(dh),
                     letras ? QStringLiteral("'%1'").arg(QLatin1String(letras)) : QStringLiteral("NULL")));
    }
};

TEST_F(TiposEnBase, DefinidosLetrasYTiposDeVentas)
{
    // The rows separate the reasons for being left out: NP has NULL letters, cb is an excluded
    // code, and ZZ belongs to the purchases system.
    tipo("FC", "Factura", "ventas", "D", "AB");
    tipo("NP", "Nota de pedido", "ventas", "D", nullptr);
    tipo("XY", "Otro", "ventas", "H", "X");
    tipo("cb", "Cbte", "ventas", "D", "X");
    tipo("ZZ", "Compras", "compras", "D", "X");
    EXPECT_TRUE(existeCpteTabla(QStringLiteral(" FC ")));
    EXPECT_FALSE(existeCpteTabla(QStringLiteral("NC")));
    EXPECT_FALSE(existeCpteTabla(QStringLiteral("   ")));
    const FuenteTipos f = FuenteTiposPrograma();
    EXPECT_TRUE(f.tieneLetras(QStringLiteral("FC")));
    EXPECT_FALSE(f.tieneLetras(QStringLiteral("NP")));
    BanderasLanzamiento b;
    const QStringList l = ListaTiposModo(b, {}, f);
    // Only the first step of the list runs here, so no ticket or electronic item can appear. NC,
    // ND and RM are absent because they have no row.
    EXPECT_EQ(codigos(l), (L({"FC", "FC-C", "FC", "XY"})));
}

} // namespace
