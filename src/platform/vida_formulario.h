#pragma once
// VidaFormulario: a form's handlers end before its members go.
//
// Qt ends the connections made to an object in ~QObject, the last step of its destruction. Before
// that, the form's own destructor runs, then its members go, then ~QWidget deletes its child widgets.
// Whatever signals in between runs a handler on a form that is no longer whole: undefined behaviour
// at every close of the window. What does signal then: a child's destroyed(), the application's
// focusChanged and the focused box's editingFinished as the focus leaves a child that goes, and the
// focus-out and hide events that an event filter sees. (Clicks, menu choices and current item or
// tab changes do not come then; a form's own eventFilter and event handlers need nothing either,
// because while ~QWidget runs those calls reach QWidget's.)
//
// The rule, the same for every form:
//   - a connection whose handler reaches the form, made to the application, to another window or
//     to one of the signals above, takes the form's VidaFormulario as its context;
//   - an event filter or helper object (a QObject) whose handlers reach the form has the
//     VidaFormulario as its parent; one the form holds as a member goes with the members, before
//     the children, so it keeps its own context;
//   - a pointer to a window or object that can go first (a window with Qt::WA_DeleteOnClose, a child
//     of the VidaFormulario) is a QPointer, never a member cleared from a destroyed() handler.
// VidaFormulario is the LAST member of the form's class: members go in the reverse order of their
// declaration, so it goes first and takes with it every such connection and object while the rest
// of the form is still whole. Its constructor checks that it is last and stops the program when it
// is not (the first test that opens the form shows it).
//
//   class FrmEjemplo : public QWidget {
//       ...
//       QPointer<FrmProgreso> progreso;  // shown with Qt::WA_DeleteOnClose
//   public:
//       VidaFormulario vida{this};       // the last member
//   };
//   connect(qApp, &QApplication::focusChanged, &vida, [this](QWidget *, QWidget *w) { foco(w); });
//   qApp->installEventFilter(new FiltroEjemplo(*this, &vida));

#include <QObject>

#include <cstddef>
#include <typeinfo>

class VidaFormulario : public QObject {
public:
    // `formulario` is the form that declares this member (`this` in its default member initialiser).
    template <class Formulario> explicit VidaFormulario(const Formulario *formulario)
    {
        compruebaUltimo(reinterpret_cast<quintptr>(formulario) + sizeof(Formulario), alignof(Formulario),
                        typeid(Formulario).name());
    }

private:
    // Stops the program unless this object ends within the padding at the end of its form.
    void compruebaUltimo(quintptr finFormulario, std::size_t alineacion, const char *tipo) const;
};
