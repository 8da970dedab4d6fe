#pragma once

#include "annexes/frames/ArquivoImportacao.h"
#include "shell/Sessao.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The window of one annex's file import: choose a file (checked and counted),
// then import it with the line count and a progress bar. The run keeps the
// window painting; while it runs the buttons are off and Esc or the close box
// asks to cancel it, which leaves nothing written.
class JanelaImportacao : public QDialog
{
    Q_OBJECT

public:
    // The window checks and imports into the session it opens with.
    JanelaImportacao(const Sessao& sessao, ImportadorAnexo importador, const QString& nome,
                     QWidget* pai = nullptr);

    // An annex's own import window in the window registry, under its name, with the
    // import of the session it opens with.
    static void Registra(const QString& nome, ImportadorAnexo (*importador)(const Sessao&));

    // The open-file dialog; tests install their own chooser.
    using EscolheArquivo = std::function<QString(QWidget* pai, const QString& titulo)>;
    static void DefineEscolhaArquivo(EscolheArquivo escolha);

    // The import the window runs, when it is known only after the window was made.
    void defineImportador(ImportadorAnexo importador);

    // The checks of a chosen file; enables the import button when it passed.
    void abreArquivo(const QString& caminho);
    bool importando() const { return m_importando; }
    const Sessao& sessao() const { return m_sessao; }
    // Esc, the close box and Fechar: during a run, asks to cancel it.
    void reject() override;

private:
    void escolhe();
    void importa();

    Sessao m_sessao;
    ImportadorAnexo m_imp;
    QLineEdit* m_linhas = nullptr;
    QLabel* m_arquivo = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_parcial = nullptr;
    QProgressBar* m_progresso = nullptr;
    QPushButton* m_abrir = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_ajuda = nullptr;
    QPushButton* m_fechar = nullptr;
    bool m_importando = false;
    bool m_cancelar = false;
};
