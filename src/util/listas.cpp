#include "util/listas.h"

#include "platform/ado/ado.h"
#include "platform/ui/dialogos.h"
#include "util/controles.h"
#include "util/soporte.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QListWidget>

namespace Rt_BusquedaTextual {

namespace {

// Holds a control's repainting and its parent's hourglass until released (or destroyed).
class Bloqueo {
public:
    explicit Bloqueo(QWidget *lista)
        : m_lista(lista), m_padre(lista->parentWidget() ? lista->parentWidget() : lista)
    {
        m_padre->setCursor(Qt::WaitCursor);
        m_lista->setUpdatesEnabled(false);
    }
    ~Bloqueo() { liberar(); }
    Bloqueo(const Bloqueo &) = delete;
    Bloqueo &operator=(const Bloqueo &) = delete;
    void liberar()
    {
        if (m_liberado)
            return;
        m_liberado = true;
        m_lista->setUpdatesEnabled(true);
        m_lista->update();
        m_padre->unsetCursor();
    }

private:
    QWidget *m_lista;
    QWidget *m_padre;
    bool m_liberado = false;
};

} // namespace

bool LlenaListaDesdeRecordset(QWidget *lista, ADODB::Recordset &rs, const QString &campoDescripcion,
                              const QString &campoCodigo)
{
    if (!lista)
        return false;
    try {
        if (rs.Bof() && rs.Eof())
            return false;
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QGuiApplication::applicationDisplayName());
        return false;
    }
    const QString tipo = Controles::TipoDeControl(lista);
    auto *combo = tipo == u"ComboBox" ? qobject_cast<QComboBox *>(lista) : nullptr;
    auto *listBox = tipo == u"ListBox" ? qobject_cast<QListWidget *>(lista) : nullptr;
    Bloqueo bloqueo(lista);
    try {
        QCoreApplication::processEvents();
        rs.MoveFirst();
        if (combo)
            combo->clear();
        if (listBox)
            listBox->clear();
        for (; !rs.Eof(); rs.MoveNext()) {
            const Valor descripcion = rs.Fields(campoDescripcion).Value();
            if (descripcion.esNull())
                continue;
            const QString texto = ToziJix2::AjustaLargo(descripcion.texto(), AnchoDescripcion).trimmed();
            const QString codigo =
                ToziJix2::AjustaLargo(rs.Fields(campoCodigo).Value().textoNoNulo(), AnchoCodigo).trimmed();
            if (combo) {
                combo->addItem(texto, codigo);
            } else if (listBox) {
                auto *item = new QListWidgetItem(texto, listBox);
                item->setData(Qt::UserRole, codigo);
            }
        }
        if (combo && combo->count() > 0)
            combo->setCurrentIndex(0);
        if (listBox && listBox->count() > 0)
            listBox->setCurrentRow(0);
        bloqueo.liberar();
        return true;
    } catch (const ErrorVB &e) {
        bloqueo.liberar();
        Dialogos::MsgBox(e.Description, vbCritical, QGuiApplication::applicationDisplayName());
        return false;
    }
}

QString DescripcionItem(const QWidget *lista, int i)
{
    if (const auto *c = qobject_cast<const QComboBox *>(lista))
        return i >= 0 && i < c->count() ? c->itemText(i) : QString();
    if (const auto *l = qobject_cast<const QListWidget *>(lista))
        return l->item(i) ? l->item(i)->text() : QString();
    return {};
}

QString CodigoItem(const QWidget *lista, int i)
{
    if (const auto *c = qobject_cast<const QComboBox *>(lista))
        return i >= 0 && i < c->count() ? c->itemData(i).toString() : QString();
    if (const auto *l = qobject_cast<const QListWidget *>(lista))
        return l->item(i) ? l->item(i)->data(Qt::UserRole).toString() : QString();
    return {};
}

} // namespace Rt_BusquedaTextual
