#pragma once

#include "platform/ui/Grade.h"
#include "shell/Sessao.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <type_traits>
#include <utility>

// Driving windows offscreen through their named controls.
namespace JanelaTeste {

// The window as the registry makes it: handed the run's session, where it takes one.
template <typename J, typename... A> std::unique_ptr<J> nova(A&&... argumentos)
{
    if constexpr (std::is_constructible_v<J, const Sessao&, A...>)
        return std::make_unique<J>(SessaoAtual(), std::forward<A>(argumentos)...);
    else
        return std::make_unique<J>(std::forward<A>(argumentos)...);
}

inline QModelIndex indice(Grade& g, int linha, int coluna)
{
    const int l = linha == Grade::LinhaNova ? g.quantidadeLinhas() : linha - 1;
    return g.model()->index(l, coluna - 1);
}

// Opens the cell's editor with F2, types the text and presses Enter. The editor
// of a column that stays in place (defineColunasCongeladas) opens in that view.
inline bool digita(Grade& g, int linha, int coluna, const QString& texto)
{
    g.setCurrentIndex(indice(g, linha, coluna));
    QTest::keyClick(&g, Qt::Key_F2);
    QLineEdit* editor = g.viewport()->findChild<QLineEdit*>();
    if (!editor) editor = g.findChild<QLineEdit*>();
    if (!editor) return false;
    editor->selectAll();
    editor->insert(texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the commit said it would say once the editor had gone (a refusal).
    QCoreApplication::processEvents();
    return true;
}

// The cell button of the current row's column (F4, the keyboard's way to it).
inline void botao(Grade& g, int linha, int coluna)
{
    g.setCurrentIndex(indice(g, linha, coluna));
    QTest::keyClick(&g, Qt::Key_F4);
}

inline void clica(QWidget& w, const char* nome)
{
    auto* b = w.findChild<QPushButton*>(QString::fromLatin1(nome));
    QVERIFY2(b, nome);
    QTest::mouseClick(b, Qt::LeftButton);
}

// With VADU_CAPTURAS set to a folder, the window is saved there as a picture.
inline void captura(QWidget& w, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("VADU_CAPTURAS");
    if (pasta.isEmpty()) return;
    QDir().mkpath(pasta);
    w.grab().save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

} // namespace JanelaTeste
