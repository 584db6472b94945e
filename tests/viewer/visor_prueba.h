/*
 * Tests insert their rows through SQL helpers, run the real loader with cargar into the two list
 * models, and then look at the result with claves and filaDe. Documents and settings have to be
 * inserted, and the notice's cancelarEn or alMostrar set, before cargar is called. The recording
 * notice takes the place of the installed one during SetUp, and TearDown puts the earlier one
 * back.
 */
#pragma once
// Fixture of the document viewer's tests: the program's database object open on a fresh database of
// this run's engine with the schema applied, a logged-in user, scripted dialogs, the error log in a
// temporary folder, a progress notice that records its lines and can cancel, and helpers that add
// documents, settings, business units and status movements.

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/secretos/secretos.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/impresion_qt.h"
#include "util/avisoprogreso.h"
#include "util/log_prueba.h"
#include "util/modelo_listview.h"
#include "viewer/visor_carga.h"
#include "viewer/visor_filas.h"

#include <algorithm>
#include <QStringList>

namespace prueba {

// A progress notice that records what it is asked to show and answers "cancelled" from the call
// given on (0: never).
class AvisoDePrueba : public AvisoProgreso {
public:
    void CartelInicio(const QString &Titulo, bool PermiteCancelar) override
    {
        titulos << Titulo;
        cancelable = PermiteCancelar;
        abierto = true;
    }
    // Cancelling is sticky: with cancelarEn = 3, calls 1 and 2 answer false and every call from
    // the third on answers true. Absent lines are not recorded, so lineas1 and lineas2 can differ
    // in length and their positions need not match. The third line is ignored.
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1,
                       const std::optional<Valor> &Linea2, const std::optional<Valor> &) override
    {
        ++llamadas;
        if (Linea1)
            lineas1 << Linea1->textoNoNulo();
        if (Linea2)
            lineas2 << Linea2->textoNoNulo();
        Cancelado = cancelarEn > 0 && llamadas >= cancelarEn;
        // Runs last, so the hook already sees this call's count and lines.
        if (alMostrar)
            alMostrar();
    }
    void CartelCerrar() override { abierto = false; }

    QStringList titulos;
    QStringList lineas1;
    QStringList lineas2;
    bool cancelable = false;
    bool abierto = false;
    // Counts over the life of the notice: CartelInicio does not reset it, so a second load goes on
    // from the first one's total.
    int llamadas = 0;
    int cancelarEn = 0;
    std::function<void()> alMostrar;
};

// One document header; the defaults make an open reception of customer "C001".
struct Documento {
    QString tc = QStringLiteral("REC");
    // Cut by position when inserted: 4 characters of branch, 8 of number and the rest as letter,
    // here "0001", "00000001" and "X".
    QString id = QStringLiteral("000100000001X");
    int complemento = 0;
    QString fecha = QStringLiteral("2024-03-04 10:00:00");
    QString cuenta = QStringLiteral("C001");
    QString nombre = QStringLiteral("TALLER EL RAYO");
    QString comentarios;
    QString observaciones;
    QString ot;
    QString pr;
    // Goes into the SQL unquoted, so it must be a valid numeric literal with a decimal point.
    QString importe = QStringLiteral("0");
    bool anulada = false;
    bool bloqueada = false;
    bool finalizada = false;
    bool aprobado = false;
    QString fechaFinalizacion;
    QString tcOrigen;
    QString cpteOrigen;
};

class ConVisor : public ConEsquema {
protected:
    // The raw pointer is taken before ownership passes to instalar; what that call returns is kept
    // for TearDown.
    void SetUp() override
    {
        ConEsquema::SetUp();
        ModGlobal::gUsuarioLogeado = QStringLiteral("ADMIN");
        auto a = std::make_unique<AvisoDePrueba>();
        aviso = a.get();
        m_aviso = AvisosProgreso::instalar(std::move(a));
    }
    void TearDown() override
    {
        AvisosProgreso::instalar(std::move(m_aviso));
        ConEsquema::TearDown();
    }

    void ejecutar(const QString &sql) { ConObjetoDB::ejecutar(*db, sql); }
    static QString v(const QString &texto) { return DB_Dll::SQLValue(Valor(texto)); }
    // Empty text stands for NULL, so optional fields left at their defaults are stored as missing
    // rather than as blank text.
    static QString vn(const QString &texto) { return texto.isEmpty() ? QStringLiteral("NULL") : v(texto); }
    static QString b(bool x) { return x ? QStringLiteral("1") : QStringLiteral("0"); }

    void alta(const Documento &d)
    {
        // Each arg call takes at most nine texts and fills the lowest placeholders left: %1 to %9,
        // %10 to %18, then %19 to %21. %14 appears twice, so the amount with and without tax is
        // the same.
        ejecutar(QStringLiteral(
                     "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                     "FECHA, CUENTA, NOMBRE, IdVendedor, COMENTARIOS, OBSERVACIONES, NROORDENDETRABAJO, "
                     "PRVENTA, IMPORTE, IMPORTE_S_IVA, ANULADA, BLOQUEADA, FINALIZADA, APROBADO, "
                     "FECHAFINALIZACION, TCORIGEN, COMPROBANTEORIGEN) VALUES (%1, %2, %3, %4, %5, %6, "
                     "%7, %8, %9, '   1', %10, %11, %12, %13, %14, %14, %15, %16, %17, %18, %19, %20, %21)")
                     .arg(v(d.tc), v(d.id), QString::number(d.complemento), v(d.id.left(4)),
                          v(d.id.mid(4, 8)), v(d.id.mid(12)), v(d.fecha), v(d.cuenta), v(d.nombre))
                     .arg(vn(d.comentarios), vn(d.observaciones), vn(d.ot), vn(d.pr), d.importe, b(d.anulada),
                          b(d.bloqueada), b(d.finalizada), b(d.aprobado))
                     .arg(vn(d.fechaFinalizacion), vn(d.tcOrigen), vn(d.cpteOrigen)));
    }
    void linea(const QString &tc, const QString &id, const QString &articulo, const QString &descripcion)
    {
        // The complement is fixed at 0, so the line matches only a header added with complemento
        // 0. The header itself is not created here.
        ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                                "DESCRIPCION) VALUES (%1, %2, 0, %3, %4)")
                     .arg(v(tc), v(id), v(articulo), v(descripcion)));
    }
    void tarea(const QString &tc, const QString &id, const QString &descripcion)
    {
        // Every task shares the code 'T1'; tests tell them apart by description.
        ejecutar(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, "
                                "DESCRIPCION) VALUES (%1, %2, 0, 'T1', %3)")
                     .arg(v(tc), v(id), v(descripcion)));
    }
    void nota(const QString &tc, const QString &id, const QString &texto)
    {
        ejecutar(
            QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, OBSERVACION) "
                           "VALUES (%1, %2, 0, %3)")
                .arg(v(tc), v(id), v(texto)));
    }
    void estado(int nromov, const QString &id, const QString &observaciones,
                const QString &tc = QStringLiteral("OT"))
    {
        // The caller chooses the movement number. The unit and status codes are fixed at '   1',
        // padded to four characters like the seller in alta.
        ejecutar(QStringLiteral("INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDESTADO, "
                                "OBSERVACIONES) VALUES (%1, '   1', %2, %3, '   1', %4)")
                     .arg(nromov)
                     .arg(v(tc), v(id), vn(observaciones)));
    }
    void analisis(const QString &id, const QString &danos, const QString &tecnico)
    {
        // Both ids are spliced in unquoted, so they must be numbers; an empty one becomes NULL.
        ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_ANALISIS (TC, IdComprobante, id_analisisdanos, "
                                "id_analisistecnico) VALUES ('REC', %1, %2, %3)")
                     .arg(v(id), danos.isEmpty() ? QStringLiteral("NULL") : danos,
                          tecnico.isEmpty() ? QStringLiteral("NULL") : tecnico));
    }
    void ajuste(const QString &clave, const QString &valor)
    {
        ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', %1, %2)")
                     .arg(v(clave.toUpper()), v(valor)));
    }
    void unidad(const QString &codigo, const QString &descripcion, const QString &pdv = QString(),
                bool electronica = false)
    {
        ejecutar(
            QStringLiteral("INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, PDV, USAEFC) VALUES (%1, "
                           "%2, %3, %4)")
                .arg(v(codigo), v(descripcion), vn(pdv), b(electronica)));
    }
    void usuario(const QString &nombre, const QString &unidad, bool central, const QString &clave = QString())
    {
        // The password is upper-cased before hashing, so "abc" and "ABC" store the same key; an
        // empty one is stored as NULL.
        ejecutar(
            QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, PassWord, Administrador, ADMINCENTRAL, "
                           "UNegocio) VALUES (%1, 'HB316LK', %2, 0, %3, %4)")
                .arg(v(nombre),
                     clave.isEmpty() ? QStringLiteral("NULL") : v(Secretos::hashClave(clave.toUpper())),
                     b(central), vn(unidad)));
    }

    // A load into the two list models; the rows are read back through the model.
    void cargar(Visor::FiltrosVisor f)
    {
        // The filters come by value, so filling in a default date range leaves the caller's copy
        // untouched.
        if (f.fechaDesde.isEmpty())
            Visor::AplicarRangoFechas(f, QString(), QString());
        carga.intervaloAvisoMs = 0;
        carga.CargarCptes(f, lista, detalle);
    }
    // "TC IDCOMPROBANTE" of every row, sorted.
    QStringList claves() const
    {
        // Sorting makes comparisons independent of the load order, while duplicates remain
        // visible.
        QStringList r;
        for (int i = 0; i < lista.CantidadFilas(); ++i)
            r << lista.texto(i, Visor::ColTC) + u' ' + lista.texto(i, Visor::ColNroCpte);
        std::sort(r.begin(), r.end());
        return r;
    }
    // The row of a document.
    int filaDe(const QString &tc, const QString &id) const
    {
        for (int i = 0; i < lista.CantidadFilas(); ++i) {
            if (lista.texto(i, Visor::ColTC) == tc && lista.texto(i, Visor::ColNroCpte) == id)
                return i;
        }
        // The failure is not fatal: the test carries on with -1, which is not a usable row.
        ADD_FAILURE() << "no row " << tc.toStdString() << " " << id.toStdString();
        return -1;
    }

    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;
    // Not owned; valid only between SetUp and TearDown.
    AvisoDePrueba *aviso = nullptr;
    ModeloListView lista;
    ModeloListView detalle;
    Visor::CargaComprobantes carga;

private:
    std::unique_ptr<AvisoProgreso> m_aviso;
};

} // namespace prueba
