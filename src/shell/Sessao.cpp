#include "Sessao.h"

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
    return s;
}
