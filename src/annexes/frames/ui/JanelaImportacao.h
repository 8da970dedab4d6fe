#pragma once

#include "annexes/frames/ArquivoImportacao.h"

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
    JanelaImportacao(ImportadorAnexo importador, const QString& nome, QWidget* pai = nullptr);

    // An annex's own import window in the window registry, under its name.
    static void Registra(const QString& nome, ImportadorAnexo (*importador)());

    // The open-file dialog; tests install their own chooser.
    using EscolheArquivo = std::function<QString(QWidget* pai, const QString& titulo)>;
    static void DefineEscolhaArquivo(EscolheArquivo escolha);

    // The import the window runs, when it is known only after the window was made.
    void defineImportador(ImportadorAnexo importador);

    // The checks of a chosen file; enables the import button when it passed.
    void abreArquivo(const QString& caminho);
    bool importando() const { return m_importando; }
    // Esc, the close box and Fechar: during a run, asks to cancel it.
    void reject() override;

private:
    void escolhe();
    void importa();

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
