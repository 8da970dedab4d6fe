#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"

class GradeRegistro;
class QLabel;
class QTabWidget;
class RegistroPaiFilhos;

// Annex 13: the contracts of the whole year on the first page (those of other
// periods grey, still changeable), the amendments of the chosen contract on the
// second. Each row is stored as it is written; the rules are in Anexo13.
class frmAnexo13 : public JanelaAnexo
{
    Q_OBJECT
public:
    enum Nivel { Contratos, Aditivos };

    explicit frmAnexo13(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;

private:
    void criaContratos();
    void criaAditivos();
    void aposEditarContrato(int coluna);
    void aposEditarAditivo(int coluna);
    void escolhePessoa();

    QTabWidget* m_abas = nullptr;
    GradeRegistro* m_contratos = nullptr;
    GradeRegistro* m_aditivos = nullptr;
    QLabel* m_lblAditivo = nullptr;
    RegistroPaiFilhos* m_registro = nullptr;
};
