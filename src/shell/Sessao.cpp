#include "Sessao.h"

#include "CaminhosPrograma.h"
#include "Estado.h"

// The window edge: the run state is read here, and only here, for the logic.
Sessao SessaoAtual()
{
    const EstadoExecucao& e = Estado();
    Sessao s;
    s.banco = e.BancoOrgao;
    s.bancoData = e.BancoData;
    s.codigoOrgao = e.CodigoOrgao;
    s.descricaoOrgao = e.DescricaoOrgao;
    s.pastaDados = e.PastaDados;
    s.caminhoDados = e.CaminhoDados;
    s.periodo = Bimestre::DaChave(e.BimReferenciaAtual);
    s.usuario = e.UsuarioAtual;
    s.anexosHabilitados = e.AnexosHabilitados;
    s.periodicidadeRGF = e.PeriodicidadeRGF;
    s.modoDesenvolvedor = e.ModoDesenvolvedor;
    s.pastaPrograma = e.PastaPrograma;
    return s;
}

QString Sessao::caminhoPrograma(const QString& relativo) const
{
    return CaminhoNaPasta(pastaPrograma, relativo);
}

// The window edge, written: the one place a session becomes the run state.
void FixaSessao(const Sessao& sessao)
{
    EstadoExecucao& e = Estado();
    e.BancoOrgao = sessao.banco;
    e.BancoData = sessao.bancoData;
    e.CodigoOrgao = sessao.codigoOrgao;
    e.DescricaoOrgao = sessao.descricaoOrgao;
    e.PastaDados = sessao.pastaDados;
    e.CaminhoDados = sessao.caminhoDados;
    e.BimReferenciaAtual = sessao.chavePeriodo();
    e.BimestreAtual = sessao.periodo.textoNumero();
    e.UsuarioAtual = sessao.usuario;
    e.AnexosHabilitados = sessao.anexosHabilitados;
    e.PeriodicidadeRGF = sessao.periodicidadeRGF;
    e.ModoDesenvolvedor = sessao.modoDesenvolvedor;
}

QString ArquivoAjudaAtual()
{
    return Estado().ArquivoAjuda;
}
