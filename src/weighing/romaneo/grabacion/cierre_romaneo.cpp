// Closing a romaneo: the troop row, the articles of its categories, the troop stock and the IR
// entry document, in one transaction.
#include "weighing/romaneo/grabacion/cierre_romaneo.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/acciones.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <QMap>

namespace Romaneo {

namespace {

// The business unit and warehouse of what has none: unit 1, as codes are stored.
const QString CodigoUno = QStringLiteral("   1");
// The factor from carcass kilos to live kilos when the setting has none.
const QString RindePorDefecto = QStringLiteral("1.8181");

// The first row of a read, or nothing.
std::shared_ptr<ADODB::Recordset> leer(ADODB::Connection &cn, const QString &sql, const QList<Valor> &valores)
{
    // The recordset returned stands on its first row, so callers read its fields at once and test
    // only the pointer.
    auto rs = cn.Execute(sql, valores);
    if (!rs || rs->Eof())
        return nullptr;
    return rs;
}

// Writes every article of the closing's categories that is missing, found by its stored code only.
void asegurarArticulos(ADODB::Connection &cn, const QStringList &categorias, const QString &tipo)
{
    // Each category is looked up under its padded article code, the same form EscribeFilasIR
    // writes in the IR rows. An article that exists is left as it is.
    for (const QString &categoria : categorias) {
        const QString codigo = ToziJix2::CodigoFormateado(categoria, ToziJix2::AnchoCodigoArticulo);
        if (leer(cn, QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"),
                 {Valor(codigo)}))
            continue;
        // A category without a family row still becomes an article, with an empty description.
        QString descripcion;
        if (auto rs = leer(cn, QStringLiteral("SELECT Descripcion FROM V_TA_FAMILIAS WHERE IdFamilia = ?"),
                           {Valor(categoria)}))
            descripcion = rs->Fields(QStringLiteral("Descripcion")).Value().textoNoNulo().trimmed();
        cn.Execute(ADODB::Guion{
            {QStringLiteral("INSERT INTO V_MA_ARTICULOS (IdArticulo,Descripcion,IdUnidad,UsaSerie,UsaLote,"
                            "Exento,Suspendido,idtipo) VALUES (?,?,?,0,0,0,0,?)"),
             {Valor(codigo), Valor(descripcion), Valor(ToziJix2::CodigoFormateado(QStringLiteral("KG"))),
              Valor(tipo)}}});
    }
}

} // namespace

QString UnidadDeNegocio(ADODB::Connection &cn, const QString &comprador)
{
    if (comprador.trimmed().isEmpty())
        return CodigoUno;
    // Both sides are trimmed, so the padding of the stored code does not matter.
    auto rs = leer(cn, QStringLiteral("SELECT UNEGOCIO FROM V_TA_COMPRADORES WHERE LTRIM(RTRIM(Codigo)) = ?"),
                   {Valor(comprador.trimmed())});
    const QString un =
        rs ? rs->Fields(QStringLiteral("UNEGOCIO")).Value().textoNoNulo().trimmed() : QString();
    return un.isEmpty() ? CodigoUno : ToziJix2::CodigoFormateado(un);
}

int EnteroDe(const Valor &v)
{
    return v.esNull() || v.esEmpty() ? 0 : v.CLng();
}

Moneda KilosDe(const Valor &v)
{
    return v.esNull() || v.esEmpty() ? Moneda() : v.CCur();
}

QString CategoriaHastaGuion(const QString &categoria)
{
    // "12-A" gives "12"; a text without "-" stays whole, and one that starts with it gives an
    // empty category.
    const qsizetype i = categoria.indexOf(u'-');
    return (i < 0 ? categoria : categoria.left(i)).trimmed();
}

QString ClaveMedia(int secuencia, const QString &lado)
{
    // Trimming and upper case make a side read from the table match one built here: 3 with "d "
    // and 3 with "D" both give "3D".
    return QString::number(secuencia) + lado.trimmed().toUpper();
}

std::optional<int> NumeroDeTropa(const QString &texto)
{
    bool ok = false;
    // The conversion also fails on a number too large for an int, so such a text counts as no
    // number instead of wrapping.
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Only queues the insert in c.lote; GeneraIngresoIR runs it later. The half is also noted in
// c.enStock and added to its category's total, so the stock rows and the IR document come from the
// same halves.
void AgregaStockLado(ADODB::Connection &cn, const FilaRomaneo &fila, QChar lado, CierreEnCurso &c)
{
    if (fila.secuencia == 0 || c.enStock.contains(ClaveMedia(fila.secuencia, QString(lado))))
        return;
    const bool derecho = lado == u'D';
    Moneda kg = derecho ? fila.kgd : fila.kgi;
    if (kg == Moneda()) {
        // Read again from the romaneo; still 0, the half is written with 0 kilos.
        const QString columna = derecho ? QStringLiteral("KGD") : QStringLiteral("KGI");
        QString sql = QStringLiteral("SELECT ") + columna +
                      QStringLiteral(" AS KG FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND IDPLANILLA = ? "
                                     "AND SECUENCIA = ?");
        QList<Valor> valores{Valor(c.tropa), Valor(c.planilla), Valor(fila.secuencia)};
        if (c.releeConCategoria) {
            sql += QStringLiteral(" AND Categoria = ?");
            valores << Valor(fila.categoria);
        }
        if (auto rs = leer(cn, sql, valores))
            kg = KilosDe(rs->Fields(QStringLiteral("KG")).Value());
    }
    c.lote << ADODB::Sentencia{
        QStringLiteral("INSERT INTO V_MV_TROPA_STOCK (idPlanilla,idTropa,comprador,categoria,secuencia,kg,"
                       "fecha,lado,orden,congelado) VALUES (?,?,?,?,?,?,?,?,?,?)"),
        {Valor(c.planilla), Valor(c.tropa), Valor(ToziJix2::CodigoFormateado(c.comprador, AnchoComprador)),
         Valor(fila.categoria), Valor(fila.secuencia), Valor(kg), Valor(c.fecha), Valor(QString(lado)),
         Valor(c.orden), Valor(fila.congelado ? 1 : 0)}};
    // Marked as soon as it is queued, so a second row with the same sequence and side adds neither
    // a statement nor kilos.
    c.enStock.insert(ClaveMedia(fila.secuencia, QString(lado)));
    // The first half of a category creates its total at zero. Halves of 80 and 82 kg in one
    // category leave 162 kg and 2 pieces.
    CierreEnCurso::Total &t = c.porCategoria[fila.categoria];
    t.kg = t.kg + kg;
    ++t.piezas;
}

QString NumeroIngresoIR(ADODB::Connection &cn)
{
    // MAX compares text here, which gives the highest number because the prefix is fixed and the
    // digits are padded with zeros.
    auto rs =
        leer(cn,
             QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS IDCOMPROBANTE FROM V_MV_STOCK WHERE TC = 'IR' "
                            "AND SUBSTRING(IDCOMPROBANTE,13,1) = 'X' AND "
                            "SUBSTRING(IDCOMPROBANTE,1,4) = '0001'"),
             {});
    QString m = rs ? rs->Fields(QStringLiteral("IDCOMPROBANTE")).Value().textoNoNulo() : QString();
    // With no earlier document MAX is Null and the text is empty, so counting starts from zero.
    if (m.size() != 13)
        m = QStringLiteral("000100000000X");
    // The eight digits after the point of sale are the counter: "000100000041X" gives 41, then 42,
    // and the result is "000100000042X".
    const qlonglong siguiente = m.mid(4, 8).toLongLong() + 1;
    return m.left(4) + QStringLiteral("%1").arg(siguiente, 8, 10, QChar(u'0')) + m.right(1);
}

QString TomaNumeroIR(ADODB::Connection &cn)
{
    // The writers of IR documents number them one after another: the lock row first, then the number.
    cn.Execute(ADODB::Guion{{QStringLiteral("UPDATE KD_CIERRE_ROMANEO SET ULTIMO = ULTIMO + 1"), {}}});
    // The updated row stays locked until the caller's transaction ends, so another closing reads
    // the maximum only after this one's rows are committed or rolled back. Reading first and
    // locking afterwards would let two closings take the same number.
    return NumeroIngresoIR(cn);
}

void EscribeFilasIR(ADODB::Connection &cn, const QString &numero, const QDate &fecha,
                    const QString &controladoPor, const QString &unegocio,
                    const QMap<QString, CierreEnCurso::Total> &porCategoria)
{
    const QString kg = ToziJix2::CodigoFormateado(QStringLiteral("KG"));
    ADODB::Guion ir;
    // The kilos go to CANTIDADUD, CANTIDAD and CANT_KG alike, and the pieces to CANT_BL. The map
    // key serves both as the article code, once padded, and as the description.
    for (auto it = porCategoria.cbegin(); it != porCategoria.cend(); ++it)
        ir << ADODB::Sentencia{
            QStringLiteral(
                "INSERT INTO V_MV_STOCK (TC,IDCOMPROBANTE,IDCOMPLEMENTO,SECUENCIA,FECHA,IDARTICULO,"
                "DESCRIPCION,IDUNIDAD,CANTIDADUD,CANTIDAD,IDDEPOSITO,IDMOTIVOSTOCK,CONTROLADOPOR,"
                "CANT_KG,CANT_BL,UNEGOCIO) VALUES ('IR',?,0,1,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {Valor(numero), Valor(fecha),
             Valor(ToziJix2::CodigoFormateado(it.key(), ToziJix2::AnchoCodigoArticulo)), Valor(it.key()),
             Valor(kg), Valor(it->kg), Valor(it->kg), Valor(CodigoUno), Valor(CodigoUno),
             Valor(controladoPor), Valor(it->kg), Valor(it->piezas), Valor(unegocio)}};
    cn.Execute(ir);
}

QString GeneraIngresoIR(ADODB::Connection &cn, CierreEnCurso &c)
{
    // Leaves before the number is taken, so a closing that adds no halves neither waits for the IR
    // lock nor moves its counter.
    if (c.lote.isEmpty())
        return {};
    // The title is set before the step it belongs to, because the caller reads it only after an
    // exception has left this function.
    c.tituloFalla = QStringLiteral("Aviso");
    cn.Execute(c.lote);
    // Emptied once written, so another call with the same closing does not insert these halves
    // again.
    c.lote.clear();

    const QString bl = ToziJix2::CodigoFormateado(QStringLiteral("BL"));
    if (!leer(cn, QStringLiteral("SELECT IdUnidad FROM V_TA_Unidad WHERE IdUnidad = ?"), {Valor(bl)}))
        cn.Execute(ADODB::Guion{{QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad,DESCRIPCION,"
                                                "FechaHora_Grabacion) VALUES (?,'BULTOS',?)"),
                                 {Valor(bl), Valor(c.fecha)}}});

    // Taken after the stock rows are in, so other writers of IR documents wait only for the steps
    // that remain.
    const QString numero = TomaNumeroIR(cn);
    const QString unegocio = UnidadDeNegocio(cn, c.comprador);
    // Links the document to its origin: troop 41 on sheet 7 gives "41-7".
    const QString controladoPor = QString::number(c.tropa) + u'-' + QString::number(c.planilla);
    c.tituloFalla = QStringLiteral("Error");
    EscribeFilasIR(cn, numero, c.fechaPlanilla, controladoPor, unegocio, c.porCategoria);
    return numero;
}

AjustesCierre LeeAjustesCierre()
{
    AjustesCierre a;
    a.rinde = ModGlobal::Cfg(QStringLiteral("RindeKilosVivos")).trimmed();
    if (a.rinde.isEmpty())
        a.rinde = RindePorDefecto;
    // One reading of the server's clock serves the troop row's end time and the stock rows, so
    // they carry the same moment.
    a.ahora = ModGlobal::FechaServidor();
    return a;
}

// Runs its checks first and returns with cerrada false before the first write when one does not
// hold. After that the order matters: the troop row, the orden and the halves already in stock,
// the articles, the queued halves, and last the IR document that sums them.
ResultadoCierre CierraTropa(ADODB::Connection &cn, const DatosCierre &d, const AjustesCierre &a,
                            CierreEnCurso &c)
{
    ResultadoCierre r;
    const auto tropa = NumeroDeTropa(d.tropa), planilla = NumeroDeTropa(d.planilla);
    if (!tropa || !planilla)
        return r;
    c.tituloFalla = QStringLiteral("Aviso");
    const QList<Valor> claveTropa{Valor(*tropa), Valor(*planilla)};
    // UPDLOCK keeps the row reserved until the transaction ends. With a plain read, two stations
    // could both see an empty end time and both go on to close the troop.
    auto fila = leer(cn,
                     QStringLiteral("SELECT comprador, fechahorafinromaneo FROM V_MV_TROPA WITH (UPDLOCK) "
                                    "WHERE IDTROPA = ? AND IDPLANILLAMATANZA = ?"),
                     claveTropa);
    // An end time already filled in means the troop is closed.
    if (!fila || !fila->Fields(QStringLiteral("fechahorafinromaneo")).Value().esNull())
        return r;
    c.tropa = *tropa;
    c.planilla = *planilla;
    c.fecha = a.ahora;
    c.comprador = fila->Fields(QStringLiteral("comprador")).Value().textoNoNulo();

    // A head counts only with kilos on both sides. With 10 declared and 9 complete the troop stays
    // open, and so it does when there are more than declared.
    auto cuenta = leer(cn,
                       QStringLiteral("SELECT COUNT(*) AS faenados FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? "
                                      "AND IDPLANILLA = ? AND (KGD > 0 AND KGI > 0)"),
                       claveTropa);
    if (!cuenta || EnteroDe(cuenta->Fields(QStringLiteral("faenados")).Value()) != d.cabezasDeclaradas)
        return r;

    if (auto p =
            leer(cn, QStringLiteral("SELECT FECHAHORA FROM V_MV_TROPA_PLANILLA WHERE IDPLANILLAMATANZA = ?"),
                 {Valor(*planilla)}))
        c.fechaPlanilla = p->Fields(QStringLiteral("FECHAHORA")).Value().CDate().date();

    Moneda vivos;
    // Sums each side separately, so a Null on one side of a row does not drop the kilos of the
    // other. 200 kg of carcass with the factor 1.8181 give 363.62 live kilos.
    if (auto k = leer(cn,
                      QStringLiteral("SELECT SUM(KGD) + SUM(KGI) AS KG FROM V_MV_TROPA_ROMANEO WHERE "
                                     "IDTROPA = ? AND IDPLANILLA = ?"),
                      claveTropa))
        vivos = KilosDe(k->Fields(QStringLiteral("KG")).Value()) * Moneda::desdeTexto(a.rinde);

    c.tituloFalla.clear(); // the troop row's failure goes under the application's title
    cn.Execute(ADODB::Guion{{QStringLiteral("UPDATE V_MV_TROPA SET KgVivos = ?, fechahorafinromaneo = ? "
                                            "WHERE IDTROPA = ? AND IDPLANILLAMATANZA = ?"),
                             {Valor(vivos), Valor(a.ahora), Valor(*tropa), Valor(*planilla)}}});
    c.tituloFalla = QStringLiteral("Aviso");

    // Without stock rows MAX is Null, read as 0, and the orden is 1; after an orden of 2 it is 3.
    // The lock on the troop row keeps another closing of this troop from taking the same one.
    if (auto o = leer(cn,
                      QStringLiteral("SELECT MAX(orden) AS Orden FROM V_MV_TROPA_STOCK WHERE IDTROPA = ? "
                                     "AND IDPLANILLA = ?"),
                      claveTropa))
        c.orden = EnteroDe(o->Fields(QStringLiteral("Orden")).Value()) + 1;

    // Halves that entered stock earlier are loaded before any is queued; AgregaStockLado skips
    // them, so they are neither stored twice nor counted in the new document.
    auto enStock = cn.Execute(
        QStringLiteral("SELECT secuencia, lado FROM V_MV_TROPA_STOCK WHERE IDTROPA = ? AND IDPLANILLA = ?"),
        claveTropa);
    for (; enStock && !enStock->Eof(); enStock->MoveNext())
        c.enStock.insert(ClaveMedia(enStock->Fields(QStringLiteral("secuencia")).Value().CLng(),
                                    enStock->Fields(QStringLiteral("lado")).Value().textoNoNulo()));

    QList<FilaRomaneo> filas;
    QStringList categorias;
    auto rs = cn.Execute(
        QStringLiteral("SELECT SECUENCIA, KGD, KGI, Categoria, congelado FROM "
                       "V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND IDPLANILLA = ? ORDER BY SECUENCIA"),
        claveTropa);
    // The rows are copied to a list first, because the category list must be complete before the
    // articles are written and the halves are walked afterwards.
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        FilaRomaneo f;
        f.secuencia = EnteroDe(rs->Fields(QStringLiteral("SECUENCIA")).Value());
        f.kgd = KilosDe(rs->Fields(QStringLiteral("KGD")).Value());
        f.kgi = KilosDe(rs->Fields(QStringLiteral("KGI")).Value());
        f.categoria = rs->Fields(QStringLiteral("Categoria")).Value().textoNoNulo().trimmed();
        const Valor cong = rs->Fields(QStringLiteral("congelado")).Value();
        // Any value other than zero marks the half as frozen, so a true stored as 1 or as -1 reads
        // alike; Null and Empty mean not frozen.
        f.congelado = !cong.esNull() && !cong.esEmpty() && cong.CDbl() != 0;
        if (!categorias.contains(f.categoria))
            categorias << f.categoria;
        filas << f;
    }
    // Comes before the stock and IR rows, which name these categories, so their articles exist by
    // then.
    asegurarArticulos(cn, categorias, d.tipoMatadero.trimmed());

    for (const FilaRomaneo &f : filas) {
        AgregaStockLado(cn, f, u'D', c);
        AgregaStockLado(cn, f, u'I', c);
    }
    // The number is empty when every half was already in stock; the troop still closes.
    r.numeroIR = GeneraIngresoIR(cn, c);
    r.cerrada = true;
    r.orden = c.orden;
    return r;
}

ResultadoCierre FinalizaRomaneo(const DatosCierre &d)
{
    ResultadoCierre r;
    // Texts that are not numbers end here without a message, before the settings or the database
    // are touched.
    if (!NumeroDeTropa(d.tropa) || !NumeroDeTropa(d.planilla))
        return r;
    // Read before the transaction: the settings.
    const AjustesCierre a = LeeAjustesCierre();
    // Declared outside the try, so the title set by the failing step is still there for the
    // message below.
    CierreEnCurso c;
    c.tituloFalla = QStringLiteral("Aviso");
    std::int32_t numeroError = 0;
    try {
        ADODB::Connection &cn = gDB_Dll().gCnn();
        ADODB::Transaccion tx(cn);
        r = CierraTropa(cn, d, a, c);
        // Returning without the commit undoes the transaction and releases the lock on the troop
        // row.
        if (!r.cerrada)
            return r;
        tx.commit();
        return r;
    } catch (const ErrorVB &e) {
        r.falla = e.Description;
        numeroError = std::int32_t(e.Number);
    } catch (const std::exception &e) {
        r.falla = QString::fromLocal8Bit(e.what());
        numeroError = 5;
    }
    // A commit that fails comes after r already holds a closed result, so everything but the error
    // text is reset and the caller does not take the troop as closed.
    r = ResultadoCierre{false, 0, QString(), r.falla};
    ModGlobal::RegistraErrorAuxErr(QStringLiteral("Cierre del romaneo de la tropa ") + d.tropa.trimmed() +
                                       QStringLiteral(" planilla ") + d.planilla.trimmed(),
                                   ToziJix2::NombreEjecutable(), numeroError, r.falla);
    // The transaction object has gone out of scope by now, so no lock is held while the message
    // waits for the operator. An empty title, left by the troop row's step, also drops the
    // critical icon.
    Dialogos::MsgBox(r.falla, c.tituloFalla.isEmpty() ? vbOKOnly : vbCritical, c.tituloFalla);
    return r;
}

} // namespace Romaneo
