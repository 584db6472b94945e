// The manual perception entry's rules.

#include "payments/percepciones_provincia.h"

#include "db/db_dll.h"
#include "payments/cotizacion_moneda.h"
#include "util/errores.h"

namespace PercepcionesProvincia {

Moneda importePercepcion(const QString &texto)
{
    return Cotizaciones::importeDe(texto);
}

// Every step runs under the same trap, so its state decides whether the loop goes on. The list is
// emptied first, and a second call does not duplicate provinces.
void CargaPercepciones::LlenarComboProvincias()
{
    provincias.clear();
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    ModGlobal::Trampa t(QStringLiteral("LlenarComboProvincias()"));
    t.paso([&] {
        QString sql = QStringLiteral("SELECT * FROM TA_ESTADOS ORDER BY DESCRIPCION");
        db.AbrirRecordset(sql, rs);
    });
    // The recordset can still be closed here if the opening failed and the operator chose to go
    // on.
    while (t.ok() && rs.State() != ADODB::adStateClosed && !rs.Eof()) {
        t.paso([&] {
            provincias << Provincia{rs.Fields(QStringLiteral("Codigo")).Value().textoNoNulo().trimmed(),
                                    rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo().trimmed()};
        });
        if (!t.ok())
            break;
        t.paso([&] { rs.MoveNext(); });
    }
    db.CierraRecordset(rs);
}

// The parsed amount only decides acceptance; the line keeps the text. "-5" is accepted, "0,00"
// refused. A province already present, case ignored, has its line overwritten, so each code keeps
// one line.
QString CargaPercepciones::Agregar(int indice, const QString &importe)
{
    if (indice < 0 || indice >= provincias.size())
        return MensajeProvincia;
    if (importePercepcion(importe) == Moneda(0))
        return MensajeSinImporte;
    const Provincia &p = provincias[indice];
    qsizetype fila = -1;
    for (qsizetype i = 0; i < lineas.size() && fila < 0; ++i)
        if (lineas[i].provincia.trimmed().compare(p.codigo, Qt::CaseInsensitive) == 0)
            fila = i;
    if (fila < 0) {
        lineas << Linea{p.codigo, {}, {}};
        fila = lineas.size() - 1;
    }
    lineas[fila].descripcion = p.descripcion;
    lineas[fila].percepcion = importe;
    return {};
}

// Parses the texts again at each call, so edited or removed lines need no running total.
Moneda CargaPercepciones::Total() const
{
    Moneda total(0);
    for (const Linea &l : lineas)
        total += importePercepcion(l.percepcion);
    return total;
}

} // namespace PercepcionesProvincia
