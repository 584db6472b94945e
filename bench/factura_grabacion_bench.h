#pragma once
// What the save benchmarks share: the sales form's state of a 50-line invoice ready to be saved
// through Ventas::ActualizarDatos, and the stored rows read back with their columns, to be inserted
// again through prepared statements on a bare connection (OtrasFilas: those of the tables beside the
// header and its lines). For example:
//
//   FacturaGrabacion fc;                           // 50 article lines of customer 1001
//   if (!fc.grabar()) ...                          // a new number each time
//   QList<FilaLeida> cab = leerFilas(db, "SELECT * FROM V_MV_CPTE WHERE ...");
//   q.prepare(insercionDe("V_MV_CPTE", cab.first()));

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales/clstotales.h"
#include "platform/ado/ado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "sales/formulario/documento_venta_armado.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <vector>

constexpr int LineasFactura = 50;

// The sales form's state of a 50-line invoice.
struct FacturaGrabacion {
    Ventas::EstadoVentas f;
    Ventas::EstadoCabecera c;
    Ventas::EntornoDescargaStock descarga;
    Ventas::GrabacionVentas g;
    GrillaFlex g1, g2, g3;
    clsTotales totales;
    ClsCmnCptes cmn; // the form's, for the action row

    FacturaGrabacion()
    {
        namespace C = ColArticulo;
        f.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        f.ListIndex = 0;
        f.FNTC();
        f.CmbMoneda.Visible = false;
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("CUENTA") = QStringLiteral("1001");
        campo("NOMBRE") = QStringLiteral("Panadería D'Angelo");
        campo("CONDICIONIVA") = QStringLiteral("1");
        campo("IDCOND_CPRA_VTA") = QStringLiteral("1");
        c.lblDescVencimiento = QStringLiteral(" /  /");
        g1.setCols(ColTarea::Columnas);
        g2.setCols(C::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
        g2.setRows(LineasFactura + 1);
        for (int i = 1; i <= LineasFactura; ++i) {
            g2.setTextMatrix(i, C::Codigo, QStringLiteral("A%1").arg(i));
            g2.setTextMatrix(i, C::Descripcion, QStringLiteral("Artículo número %1").arg(i));
            g2.setTextMatrix(i, C::Cantidad, QString::number(i % 7 + 1));
            g2.setTextMatrix(i, C::ImporteLista, QStringLiteral("12,5"));
        }
        c.mPIVA = 21;
        descarga.cfg = [](const QString &) { return QStringLiteral(" "); };
        g.descarga = &descarga;
        g.armado.cmn = &cmn;
    }
    virtual ~FacturaGrabacion() = default;
    FacturaGrabacion(const FacturaGrabacion &) = delete;
    FacturaGrabacion &operator=(const FacturaGrabacion &) = delete;

    QString &campo(const char *dataField)
    {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    // Saves the invoice again under a new number of letter A.
    bool grabar()
    {
        antesDeGrabar();
        campo("SUCURSAL").clear();
        campo("NUMERO").clear();
        campo("LETRA") = QStringLiteral("A");
        g.documento = Ventas::armaDocumentoVenta(f, c, g1, g2, g3, totales);
        return Ventas::ActualizarDatos(g);
    }

protected:
    // What a variant starts afresh before each save.
    virtual void antesDeGrabar() {}
};

// A stored row read back: its columns (the identity left out) and values.
struct FilaLeida {
    QStringList columnas;
    QList<QVariant> valores;
};

inline QList<FilaLeida> leerFilas(QSqlDatabase db, const QString &consulta)
{
    QList<FilaLeida> r;
    QSqlQuery q(db);
    q.exec(consulta);
    while (q.next()) {
        FilaLeida fila;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i) {
            if (rec.fieldName(i).compare(QStringLiteral("ID"), Qt::CaseInsensitive) == 0)
                continue;
            fila.columnas << rec.fieldName(i);
            fila.valores << q.value(i);
        }
        r << fila;
    }
    return r;
}

// The prepared INSERT of a row read back, one marker per column.
inline QString insercionDe(const QString &tabla, const FilaLeida &fila)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla, fila.columnas.join(u','),
             QStringList(fila.columnas.size(), QStringLiteral("?")).join(u','));
}

// The index of a column of a row read back (case ignored); -1 when it has none.
inline int columnaDe(const FilaLeida &f, const char *nombre)
{
    for (int i = 0; i < f.columnas.size(); ++i)
        if (f.columnas[i].compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The rows the save stores for the document in further tables (its stock movements, its action
// row), read back by type and key and written again by the bare path under another type and key,
// each table through one prepared statement.
class OtrasFilas {
public:
    static inline const QStringList Tablas = {QStringLiteral("V_MV_STOCK"),
                                              QStringLiteral("V_MV_CPTEACCIONES")};

    // Reads the rows of every table of Tablas stored under tc and id; false when there are none.
    bool leer(QSqlDatabase db, const QString &tc, const QString &id)
    {
        m_tablas.clear();
        for (const QString &t : Tablas) {
            const QList<FilaLeida> filas = leerFilas(
                db,
                QStringLiteral("SELECT * FROM %1 WHERE TC = '%2' AND IDCOMPROBANTE = '%3'").arg(t, tc, id));
            if (!filas.isEmpty())
                m_tablas.push_back({t, filas, {}});
        }
        return !m_tablas.empty();
    }
    // The rows read, in all.
    qsizetype filas() const
    {
        qsizetype n = 0;
        for (const Tabla &t : m_tablas)
            n += t.filas.size();
        return n;
    }
    void preparar(QSqlDatabase db)
    {
        for (Tabla &t : m_tablas) {
            t.insercion = std::make_unique<QSqlQuery>(db);
            t.insercion->prepare(insercionDe(t.nombre, t.filas.first()));
        }
    }
    // Writes the rows again under tc and id (inside the caller's transaction); false on a failure.
    bool insertar(const QString &tc, const QString &id)
    {
        for (Tabla &t : m_tablas) {
            const int colTc = columnaDe(t.filas.first(), "TC");
            const int colId = columnaDe(t.filas.first(), "IDCOMPROBANTE");
            for (const FilaLeida &f : t.filas) {
                for (int i = 0; i < f.valores.size(); ++i)
                    t.insercion->bindValue(i, i == colTc   ? QVariant(tc)
                                              : i == colId ? QVariant(id)
                                                           : f.valores[i]);
                if (!t.insercion->exec()) {
                    fprintf(stderr, "%s: %s\n", qPrintable(t.nombre),
                            qPrintable(t.insercion->lastError().text()));
                    return false;
                }
            }
        }
        return true;
    }

private:
    struct Tabla {
        QString nombre;
        QList<FilaLeida> filas;
        std::unique_ptr<QSqlQuery> insercion;
    };
    std::vector<Tabla> m_tablas;
};

// The bare path of the save benchmarks: the rows one saved invoice left (header, lines, stock
// movements and action row) read back, and written again as a new document of type "ZZ" of book ZZ
// in one transaction, with the book's counter and the control row, through prepared statements.
//
//   EscrituraDirecta e;
//   if (!e.leer(db, "000100000002A")) ...    // after one save through ActualizarDatos
//   e.preparar(db);
//   while (...) e.escribir(sqlite);          // one more document each time
class EscrituraDirecta {
public:
    // Book ZZ, beside the invoice's book FC, both with point of sale 1 and letter A. Each keeps the
    // side of the books its type had (the balances the company keeps of its documents depend on it).
    static void crearLibros(ADODB::Connection &cn)
    {
        for (const char *tc : {"FC", "ZZ"}) {
            const Valor codigo{QLatin1String(tc)};
            Valor debeHaber = Valor::Null(), es = Valor::Null();
            auto rs = cn.Execute(
                QStringLiteral("SELECT MIN(DEBEHABER), MIN(ES) FROM V_TA_CPTE WHERE CODIGO = ?"), {codigo});
            if (rs && !rs->Eof()) {
                debeHaber = rs->Fields(0).Value();
                es = rs->Fields(1).Value();
            }
            cn.Execute(QStringLiteral("DELETE FROM V_TA_CPTE WHERE CODIGO = ?"), {codigo});
            cn.Execute(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT, "
                                      "A_ULTIMO_NRO, A_NRO_HASTA, DEBEHABER, ES) VALUES (?, 1, 'A', 1, 1, "
                                      "99999999, ?, ?)"),
                       {codigo, debeHaber, es});
        }
    }

    // The rows of the invoice stored under id; false when they are not all there.
    bool leer(QSqlDatabase db, const QString &id)
    {
        m_cabecera =
            leerFilas(db, QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = '%1'").arg(id));
        m_renglones = leerFilas(
            db, QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '%1'").arg(id));
        return m_cabecera.size() == 1 && m_renglones.size() == LineasFactura &&
               m_otras.leer(db, QStringLiteral("FC"), id) && m_otras.filas() == LineasFactura + 1;
    }

    void preparar(QSqlDatabase db)
    {
        m_q = std::make_unique<QSqlQuery>(db);
        m_cab = std::make_unique<QSqlQuery>(db);
        m_lin = std::make_unique<QSqlQuery>(db);
        m_contador = std::make_unique<QSqlQuery>(db);
        m_control = std::make_unique<QSqlQuery>(db);
        m_cab->prepare(insercionDe(QStringLiteral("V_MV_CPTE"), m_cabecera.first()));
        m_lin->prepare(insercionDe(QStringLiteral("V_MV_CPTEINSUMOS"), m_renglones.first()));
        m_otras.preparar(db);
        m_contador->prepare(
            QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = ? WHERE CODIGO = 'ZZ' AND TALONARIO = 1"));
        m_control->prepare(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES "
                                          "('ZZ', '0001', ?, 'A')"));
        m_inicio = db.driverName() == QLatin1String("QSQLITE") ? QStringLiteral("BEGIN IMMEDIATE")
                                                               : QStringLiteral("BEGIN");
    }

    // One more document: its rows, then `mas` with its number (the rows a benchmark adds), the
    // counter and the control row, committed. False, with the transaction rolled back and the
    // errors on stderr, when a statement fails.
    bool escribir(const std::function<bool(const QString &nro)> &mas = {})
    {
        static qint64 numero = 1; // across the runs of the benchmark: every key new
        const QString nro = QStringLiteral("%1").arg(++numero, 8, 10, QLatin1Char('0'));
        const QString id = QStringLiteral("0001") + nro + u'A';
        bool ok = m_q->exec(m_inicio);
        ok = ok && insertar(*m_cab, m_cabecera, id) && insertar(*m_lin, m_renglones, id) &&
             m_otras.insertar(QStringLiteral("ZZ"), id) && (!mas || mas(nro));
        m_contador->bindValue(0, numero + 1);
        ok = ok && m_contador->exec();
        m_control->bindValue(0, nro);
        ok = ok && m_control->exec() && m_q->exec(QStringLiteral("COMMIT"));
        if (!ok) {
            fprintf(stderr, "%s | %s | %s | %s\n", qPrintable(m_cab->lastError().text()),
                    qPrintable(m_lin->lastError().text()), qPrintable(m_contador->lastError().text()),
                    qPrintable(m_control->lastError().text()));
            m_q->exec(QStringLiteral("ROLLBACK"));
        }
        return ok;
    }

private:
    // The rows again under type "ZZ" and id.
    static bool insertar(QSqlQuery &q, const QList<FilaLeida> &filas, const QString &id)
    {
        const int tc = columnaDe(filas.first(), "TC");
        const int cpte = columnaDe(filas.first(), "IDCOMPROBANTE");
        for (const FilaLeida &f : filas) {
            for (int i = 0; i < f.valores.size(); ++i)
                q.bindValue(i, i == tc     ? QVariant(QStringLiteral("ZZ"))
                               : i == cpte ? QVariant(id)
                                           : f.valores[i]);
            if (!q.exec())
                return false;
        }
        return true;
    }

    QList<FilaLeida> m_cabecera, m_renglones;
    OtrasFilas m_otras;
    std::unique_ptr<QSqlQuery> m_q, m_cab, m_lin, m_contador, m_control;
    QString m_inicio;
};
