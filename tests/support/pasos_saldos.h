#pragma once
// The statements of the balance tests, each named by a line of words that both the test and its
// second workstation (kd_hijo_concurrente pasos) read the same way. Every value is bound; a table
// to empty is one of a fixed list. The documents are of branch 0001, letter A, account C1.
//   cabecera <tc> <nro> <importe> <fecha>     a header
//   renglon <tc> <nro> <articulo> <cantidad> <importe>
//   stock <tc> <nro> <articulo> <cantidad>    unit "  UN", warehouse "   1"
//   aplicacion <tc> <nro> <tc origen> <nro origen> <importe>
//   fecha <tc> <nro> <fecha>                  the header moved to another day
//   anular <tc> <nro>                         the header annulled
//   importe <tc> <nro> <importe>              the header's amount changed
//   vaciar <tabla>                            TRUNCATE TABLE of a movement table
//   begin | commit | rollback                 the transaction (run by the caller)

#include "platform/ado/ado.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace prueba::pasos_saldos {

inline Valor idDe(const QString &nro)
{
    return Valor(QStringLiteral("0001") + nro + u'A');
}

// The statement of `w`, or none when the line names no step (or lacks its words).
inline std::optional<ADODB::Sentencia> sentencia(const QStringList &w)
{
    const auto n = [&](int i) { return Valor(w[i].toDouble()); };
    const QString orden = w.value(0);
    if (orden == u"cabecera" && w.size() == 5)
        return ADODB::Sentencia{
            QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                "FECHA, CUENTA, IMPORTE) VALUES (?, ?, 0, '0001', ?, 'A', ?, 'C1', ?)"),
            {Valor(w[1]), idDe(w[2]), Valor(w[2]), Valor(w[4] + QStringLiteral(" 10:00:00")), n(3)}};
    if (orden == u"renglon" && w.size() == 6)
        return ADODB::Sentencia{
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "Cantidad, Importe) VALUES (?, ?, 0, ?, ?, ?)"),
            {Valor(w[1]), idDe(w[2]), Valor(QString(w[3]).replace(u'_', u' ')), n(4), n(5)}};
    if (orden == u"stock" && w.size() == 5)
        return ADODB::Sentencia{
            QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, "
                           "IDDEPOSITO, CANTIDAD, CANTIDADUD) VALUES (?, ?, 0, ?, '  UN', '   1', ?, ?)"),
            {Valor(w[1]), idDe(w[2]), Valor(QString(w[3]).replace(u'_', u' ')), n(4), n(4)}};
    if (orden == u"aplicacion" && w.size() == 6)
        return ADODB::Sentencia{
            QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                           "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                           "IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN) VALUES ('C1', ?, '0001', ?, 'A', ?, "
                           "'0001', ?, 'A', ?, ?, ?, 0)"),
            {Valor(w[1]), Valor(w[2]), Valor(w[3]), Valor(w[4]), n(5), idDe(w[2]), idDe(w[4])}};
    if (orden == u"fecha" && w.size() == 4)
        return ADODB::Sentencia{
            QStringLiteral("UPDATE V_MV_CPTE SET FECHA = ? WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(w[3] + QStringLiteral(" 10:00:00")), Valor(w[1]), idDe(w[2])}};
    if (orden == u"anular" && w.size() == 3)
        return ADODB::Sentencia{
            QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(w[1]), idDe(w[2])}};
    if (orden == u"importe" && w.size() == 4)
        return ADODB::Sentencia{
            QStringLiteral("UPDATE V_MV_CPTE SET IMPORTE = ? WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {n(3), Valor(w[1]), idDe(w[2])}};
    if (orden == u"vaciar" && w.size() == 2)
        for (const char *t : {"V_MV_STOCK", "V_MV_CPTE", "MV_APLICACION", "V_MV_CPTEINSUMOS"})
            if (w[1] == QLatin1String(t))
                return ADODB::Sentencia{QStringLiteral("TRUNCATE TABLE ") + QLatin1String(t), {}};
    return std::nullopt;
}

// Runs the line `linea` on `cn` (a step, or begin/commit/rollback); false when it names none.
// Raises ErrorVB when the statement fails.
inline bool correr(ADODB::Connection &cn, const QString &linea)
{
    const QStringList w = linea.split(u' ', Qt::SkipEmptyParts);
    if (linea == u"begin")
        cn.BeginTrans();
    else if (linea == u"commit")
        cn.CommitTrans();
    else if (linea == u"rollback")
        cn.RollbackTrans();
    else if (const auto s = sentencia(w))
        s->valores.isEmpty() ? void(cn.Execute(s->texto)) : void(cn.Execute(s->texto, s->valores));
    else
        return false;
    return true;
}

} // namespace prueba::pasos_saldos
